#include "backend/sdl/Browser.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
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
    std::function<void()> filesArrived;
    /// The milliseconds of the last frames (a ring), and how many frames ran.
    std::array<float, 1024> frameTimes{};
    std::uint32_t frames = 0;
};
Loop loop;
Loop* running = nullptr;

void OneFrame() {
    const double start = emscripten_get_now();
    const bool goesOn = running->frame();
    running->frameTimes[running->frames++ % running->frameTimes.size()] = static_cast<float>(emscripten_get_now() - start);
    if (goesOn) return;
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
    loop.frame = std::move(frame);
    loop.automation = std::move(automation);
    running = &loop;
    EM_ASM(Module.quellmoorPage.started(););
    emscripten_set_main_loop(OneFrame, 0, 1);
    __builtin_unreachable();
}

engine::SceneFiles SceneFiles(const std::string& scene) {
    const int state = EM_ASM_INT({ return Module.quellmoorPacks.sceneFiles(UTF8ToString($0)); }, scene.c_str());
    return state == 0 ? engine::SceneFiles::Here : state == 1 ? engine::SceneFiles::Coming : engine::SceneFiles::Missing;
}

void OnFilesArrived(std::function<void()> arrived) { loop.filesArrived = std::move(arrived); }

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

using engine::sdl::browser::loop;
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

/// A pack came or failed (web/packs.js).
EMSCRIPTEN_KEEPALIVE void quellmoor_files_arrived() {
    if (loop.filesArrived) loop.filesArrived();
}

/// How many frames ran, and the milliseconds frame `n` took while among the last 1024 (else -1): for
/// the figures (tests/web/figures.mjs).
EMSCRIPTEN_KEEPALIVE unsigned quellmoor_frame_count() { return loop.frames; }
EMSCRIPTEN_KEEPALIVE float quellmoor_frame_time(unsigned n) {
    return n < loop.frames && loop.frames - n <= loop.frameTimes.size() ? loop.frameTimes[n % loop.frameTimes.size()] : -1;
}
}
