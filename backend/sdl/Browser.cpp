#include "backend/sdl/Browser.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstring>
#include <utility>

// The page's side of these calls is Module.quellmoorPage, in web/pre.js.
namespace engine::sdl::browser {

namespace {

struct Loop {
    std::function<bool()> frame;
    Automation automation;
    std::string reply;  // outlives the call that answers it, for the page to read
};
Loop* running = nullptr;

void OneFrame() {
    if (running->frame()) return;
    emscripten_cancel_main_loop();
    EM_ASM(Module.quellmoorPage.ended(););
}

/// Posts a key press and release, as a physical key would.
void PostKey(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
    }
}

}  // namespace

void RunFrames(std::function<bool()> frame, Automation automation) {
    static Loop loop;
    loop.frame = std::move(frame);
    loop.automation = std::move(automation);
    running = &loop;
    EM_ASM(Module.quellmoorPage.started(););
    emscripten_set_main_loop(OneFrame, 0, 1);
    __builtin_unreachable();
}

void OpenPage(const std::string& address, const std::string& pagesFolder) {
    const std::string local = "file://" + pagesFolder + "/";
    const std::string target = address.starts_with(local) ? "help/" + address.substr(local.size()) : address;
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, target.c_str());
}

void OfferDownload(const std::string& file, const std::string& text) {
    EM_ASM({ Module.quellmoorPage.offerDownload(UTF8ToString($0), UTF8ToString($1)); }, file.c_str(),
           text.c_str());
}

void ShowKeyboard(bool shown) {
    EM_ASM({ Module.quellmoorPage.showKeyboard($0); }, shown);
}

float PixelRatio() { return static_cast<float>(emscripten_get_device_pixel_ratio()); }

void KeepSaves() {
    EM_ASM(Module.quellmoorPage.keepSaves(false););
}

engine::SqliteStore::Copier SaveCopier() {
    return {.copy = [] { EM_ASM(Module.quellmoorPage.keepSaves(true);); },
            .busy = [] { return EM_ASM_INT({ return Module.quellmoorPage.busySaving() ? 1 : 0; }) != 0; },
            .lost = [] { return static_cast<std::uint64_t>(EM_ASM_DOUBLE({ return Module.quellmoorPage.savesLost(); })); }};
}

}  // namespace engine::sdl::browser

using engine::sdl::browser::running;

// Called by the page's script.
extern "C" {

/// Text from the on-screen keyboard, as SDL's own text events (at most 31 bytes each, whole characters).
EMSCRIPTEN_KEEPALIVE void quellmoor_type(const char* text) {
    const std::size_t length = std::strlen(text);
    for (std::size_t start = 0; start < length;) {
        std::size_t end = std::min(length, start + sizeof(SDL_TextInputEvent::text) - 1);
        while (end < length && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text + start, end - start);
        SDL_PushEvent(&event);
        start = end;
    }
}

/// A key of the on-screen keyboard that types no text: 8 erases, 13 enters, 27 goes back.
EMSCRIPTEN_KEEPALIVE void quellmoor_key(int code) {
    switch (code) {
    case 8: engine::sdl::browser::PostKey(SDLK_BACKSPACE); break;
    case 13: engine::sdl::browser::PostKey(SDLK_RETURN); break;
    case 27: engine::sdl::browser::PostKey(SDLK_ESCAPE); break;
    default: break;
    }
}

/// One line of the game's script, answered as `--script -` answers it.
EMSCRIPTEN_KEEPALIVE const char* quellmoor_ask(const char* line) {
    if (!running) return "fail the game is not running yet";
    running->reply = running->automation.ask(line);
    return running->reply.c_str();
}

EMSCRIPTEN_KEEPALIVE void quellmoor_hold_clock(int held) {
    if (running) running->automation.holdClock(held != 0);
}
}
