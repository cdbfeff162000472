#pragma once
#include <functional>
#include <string>

#include "backend/sdl/ProcessLauncher.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace engine::sdl {

class SdlVideo;

/// The Linux desktop: addresses and shared pictures open in the desktop's own programs (xdg-open),
/// shared text goes to the clipboard. Only http:// and https:// addresses and the game's own pages in
/// `pagesFolder` are opened (engine::OpenableAddress); anything else is logged and refused. Offscreen (scripted runs, tests) nothing is opened and the clipboard is left
/// alone. `video` and `log` must outlive the platform. `drawFrame`, when given, draws the game as it is
/// now; a capture calls it first, so that it never shows an older frame (a script draws only for its
/// pictures).
class SdlPlatform final : public Platform {
public:
    SdlPlatform(SdlVideo& video, Log& log, std::string pagesFolder = {}, std::function<void()> drawFrame = {})
        : video_(video), log_(log), pagesFolder_(std::move(pagesFolder)), drawFrame_(std::move(drawFrame)) {}

    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
#ifdef __EMSCRIPTEN__
    bool CanQuit() const override { return false; }  // a page cannot close its tab
#endif
    void OpenAddress(const std::string& address) override;
    /// Writes the last drawn frame to `path` whole or not at all (through a temporary "<path>.part"), and
    /// replaces an older picture of that name. Done when it returns.
    bool CaptureScreen(const std::string& path) override;
    /// Puts `text` on the clipboard and opens `file` in the desktop's picture viewer.
    ShareOutcome Share(const std::string& file, const std::string& text) override;

private:
    void Open(const std::string& what);

    SdlVideo& video_;
    Log& log_;
    std::string pagesFolder_;
    std::function<void()> drawFrame_;
    ProcessLauncher launcher_;
    bool quit_ = false;
};

}  // namespace engine::sdl
