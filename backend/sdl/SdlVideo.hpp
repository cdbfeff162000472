#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Log.hpp"
#include "engine/platform/InputEvent.hpp"
#include "engine/ui/DrawList.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

class Canvas;
class DrawListPainter;
class InputTranslator;
class SurfaceCanvas;

/// The screen: a resizable window drawn by an accelerated SDL renderer (in step with the display when
/// it can), or, with no graphics acceleration, drawn in software into the window's own surface; or,
/// offscreen, a picture in memory drawn in software, which needs no display at all (scripted runs,
/// screenshots, tests). Sizes are drawable pixels, so HiDPI screens get their full resolution.
class SdlVideo {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        /// Fill the screen (SDL's desktop fullscreen); `windowed` wins over it.
        bool fullscreen = false;
        bool windowed = false;
        bool offscreen = false;
        std::string title = "Quellmoor";
    };

    /// Opens the screen and reads fonts from `fontFolder` (NotoSans-Regular.ttf, NotoSans-Bold.ttf,
    /// NotoColorEmoji.ttf). Returns nullptr and a line for the user in `error` ("quellmoor: no display
    /// could be opened (...); try --script or --shot, which need none") when there is no display; SDL's
    /// invisible offscreen and dummy drivers count as none unless SDL_VIDEODRIVER asks for them.
    static std::unique_ptr<SdlVideo> Create(const Options& options, const std::string& fontFolder, Log& log,
                                            std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool Offscreen() const { return offscreen_ != nullptr; }
    /// The drawable size in pixels; follows the window when it is resized.
    glm::ivec2 Size() const;
    /// Clears, draws the items in order and presents. A list equal to the last one drawn is not drawn
    /// again unless the window needs repainting.
    /// Draws `list` unless it equals the last one drawn (and the window needs no repaint); true when it drew.
    bool Draw(const DrawList& list);
    /// Sleeps until an event arrives or `milliseconds` pass (negative: until an event), leaving the event
    /// for PollEvents.
    void WaitForEvent(int milliseconds);
    /// Writes the last drawn frame as a PNG; false with `error` set (no program name) when it could not.
    bool SavePng(const std::string& path, std::string& error);
    /// Replaces the contents of `pointer` and `keys` with what arrived since the last call (pointer in
    /// drawable pixels, y up). False once the window was asked to close. Offscreen nothing arrives.
    bool PollEvents(std::vector<PointerEvent>& pointer, std::vector<KeyEvent>& keys);
    /// Turns text entry (and the input method) on while a text field has the focus.
    void SetTextInput(bool active);
    /// The keyboard's horizontal axis as held now: -1 for the left arrow or A, 1 for the right arrow or D,
    /// 0 for neither or both, and 0 while text is being typed (an "a" typed is not a turn).
    float HeldHorizontal() const;
    /// The keyboard's vertical axis, likewise: 1 for the up arrow or W, -1 for the down arrow or S.
    float HeldVertical() const;

private:
    explicit SdlVideo(Log& log);
    bool OpenWindow(const Options& options, std::string& error);
    bool OpenOffscreen(const Options& options, std::string& error);
    void UpdateSizes();
    /// The surface software drawing goes to this frame, or nullptr when there is none.
    SDL_Surface* SoftwareTarget();
    void Paint(const DrawList& list);

    Log& log_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    /// Drawn into and copied to the window when the window's surface has a layout we cannot draw into.
    SDL_Surface* converted_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    SurfaceCanvas* surfaceCanvas_ = nullptr;  // canvas_ when drawing in software
    std::unique_ptr<DrawListPainter> painter_;
    std::unique_ptr<InputTranslator> input_;
    DrawList last_;
    bool drawn_ = false;
    bool stale_ = false;
};

}  // namespace engine::sdl
