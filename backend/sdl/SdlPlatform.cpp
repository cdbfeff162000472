#include "backend/sdl/SdlPlatform.hpp"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

#include "backend/sdl/SdlVideo.hpp"
#ifdef __EMSCRIPTEN__
#include "backend/sdl/Browser.hpp"
#endif
#include "engine/platform/FileAddress.hpp"
#include "engine/platform/OpenableAddress.hpp"

namespace engine::sdl {

void SdlPlatform::OpenAddress(const std::string& address) {
    std::string why;
    const std::string openable = OpenableAddress(address, pagesFolder_, why);
    if (openable.empty()) {
        log_.Warning("refused to open \"" + address + "\": " + why);
        return;
    }
    if (video_.Offscreen()) {
        log_.Info("not opening " + openable + " while running offscreen");
        return;
    }
#ifdef __EMSCRIPTEN__
    browser::OpenPage(openable, pagesFolder_);
#else
    const auto asked = std::chrono::steady_clock::now();
    lastAsked_ = asked;
    // The game's own page is told as its file, which a grown-up can open by hand.
    const std::string place = PathOfFileAddress(openable).value_or(openable);
    Open(openable, [this, place, asked] {
        // A browser that ends badly long after it showed the page (a crash) did show it.
        if (std::chrono::steady_clock::now() - asked <= kOpeningTime) unopened_.push_back(place);
    });
#endif
}

std::vector<std::string> SdlPlatform::TakeUnopened() {
    launcher_.Poll();
    return std::exchange(unopened_, {});
}

bool SdlPlatform::OpeningPending() {
    launcher_.Poll();
    return launcher_.Running() && std::chrono::steady_clock::now() - lastAsked_ <= kOpeningTime;
}

bool SdlPlatform::CaptureScreen(const std::string& path) {
    // A write that fails halfway leaves a broken file: only a whole picture takes the name.
    const std::string partial = path + ".part";
    if (drawFrame_) drawFrame_();
    std::string error;
    if (video_.SavePng(partial, error)) {
        if (std::rename(partial.c_str(), path.c_str()) == 0) return true;
        error = "cannot rename " + partial + " to " + path + " (" + std::strerror(errno) + ")";
    }
    // Reached when either saving or renaming failed; a partial file may exist in both cases.
    std::remove(partial.c_str());
    log_.Error("screen capture failed: " + error);
    return false;
}

ShareOutcome SdlPlatform::Share(const std::string& file, const std::string& text) {
    // Offscreen the clipboard and the desktop are left alone.
    if (video_.Offscreen()) return ShareOutcome::Saved;
#ifdef __EMSCRIPTEN__
    browser::OfferDownload(file, text);
    return ShareOutcome::Downloaded;
#endif
    bool onClipboard = false;
    if (!text.empty()) {
        onClipboard = SDL_SetClipboardText(text.c_str()) == 0;
        if (!onClipboard) log_.Warning(std::string("cannot put the text on the clipboard (") + SDL_GetError() + ")");
    }
    // A name starting with '-' would read as an option to xdg-open.
    Open(file.starts_with("-") ? "./" + file : file, {});
    return onClipboard ? ShareOutcome::SavedAndTextCopied : ShareOutcome::Saved;
}

void SdlPlatform::Open(const std::string& what, const std::function<void()>& failed) {
    const std::string failure = launcher_.Start("xdg-open", {what}, [this, what, failed](bool succeeded) {
        if (succeeded) return;
        log_.Warning("xdg-open could not open " + what);
        if (failed) failed();
    });
    if (failure.empty()) return;
    log_.Warning("cannot start xdg-open for " + what + " (" + failure + ")");
    if (failed) failed();
}

}  // namespace engine::sdl
