#pragma once
#include <chrono>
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
    /// On the desktop xdg-open starts the browser; an address it cannot show (it cannot be started, or
    /// it ends with a failure within kOpeningTime: no browser could start, as for root) is then told
    /// by TakeUnopened, as the real path of the game's own page or as the address.
    void OpenAddress(const std::string& address) override;
    std::vector<std::string> TakeUnopened() override;
    /// An opener started within kOpeningTime has not ended yet.
    bool OpeningPending() override;

    static constexpr std::chrono::seconds kOpeningTime{10};
    /// Writes the last drawn frame to `path` whole or not at all (through a temporary "<path>.part"), and
    /// replaces an older picture of that name. Done when it returns.
    bool CaptureScreen(const std::string& path) override;
    /// Puts `text` on the clipboard and opens `file` in the desktop's picture viewer; in the browser,
    /// offers `file` as a download (Downloaded).
    ShareOutcome Share(const std::string& file, const std::string& text) override;

private:
    /// Hands `what` to xdg-open; `failed`, when given, is called when that cannot start or fails.
    void Open(const std::string& what, const std::function<void()>& failed);

    SdlVideo& video_;
    Log& log_;
    std::string pagesFolder_;
    std::function<void()> drawFrame_;
    std::vector<std::string> unopened_;  // before the launcher, whose children's callbacks fill it
    std::chrono::steady_clock::time_point lastAsked_;
    ProcessLauncher launcher_;
    bool quit_ = false;
};

}  // namespace engine::sdl
