#include "backend/sdl/SdlPlatform.hpp"

#include <SDL.h>

#include "backend/sdl/SdlVideo.hpp"

namespace engine::sdl {

void SdlPlatform::OpenAddress(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        log_.Warning("refused to open \"" + address + "\": only http:// and https:// addresses are opened");
        return;
    }
    if (video_.Offscreen()) {
        log_.Info("not opening " + address + " while running offscreen");
        return;
    }
    Open(address);
}

bool SdlPlatform::CaptureScreen(const std::string& path) {
    std::string error;
    if (video_.SavePng(path, error)) return true;
    log_.Error("screen capture failed: " + error);
    return false;
}

std::string SdlPlatform::Share(const std::string& file, const std::string& text) {
    const std::string saved = "Picture saved to " + file + ".";
    const std::string copied = saved + " The text is on the clipboard.";
    if (video_.Offscreen()) return text.empty() ? saved : copied;
    bool onClipboard = false;
    if (!text.empty()) {
        onClipboard = SDL_SetClipboardText(text.c_str()) == 0;
        if (!onClipboard) log_.Warning(std::string("cannot put the text on the clipboard (") + SDL_GetError() + ")");
    }
    // A name starting with '-' would read as an option to xdg-open.
    Open(file.starts_with("-") ? "./" + file : file);
    return onClipboard ? copied : saved;
}

void SdlPlatform::Open(const std::string& what) {
    const std::string failure = launcher_.Start("xdg-open", {what});
    if (!failure.empty()) log_.Warning("cannot start xdg-open for " + what + " (" + failure + ")");
}

}  // namespace engine::sdl
