#pragma once
#include <string>

#include "backend/sdl/ProcessLauncher.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace engine::sdl {

class SdlVideo;

/// The Linux desktop: addresses and shared pictures open in the desktop's own programs (xdg-open),
/// shared text goes to the clipboard. Only http:// and https:// addresses are opened; anything else is
/// logged and refused. Offscreen (scripted runs, tests) nothing is opened and the clipboard is left
/// alone. `video` and `log` must outlive the platform.
class SdlPlatform final : public Platform {
public:
    SdlPlatform(SdlVideo& video, Log& log) : video_(video), log_(log) {}

    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    void OpenAddress(const std::string& address) override;
    bool CaptureScreen(const std::string& path) override;
    /// Puts `text` on the clipboard and opens `file` in the desktop's picture viewer; returns a line in
    /// English for the player, such as "Picture saved to FILE. The text is on the clipboard."
    std::string Share(const std::string& file, const std::string& text) override;

private:
    void Open(const std::string& what);

    SdlVideo& video_;
    Log& log_;
    ProcessLauncher launcher_;
    bool quit_ = false;
};

}  // namespace engine::sdl
