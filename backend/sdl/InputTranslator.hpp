#pragma once
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/platform/InputEvent.hpp"

namespace engine::sdl {

/// Turns SDL's mouse, touch and keyboard events into the engine's. Mouse and touch are one pointer, in
/// drawable pixels with y pointing up: the mouse events SDL makes from touches are ignored in favour of
/// the touches themselves, only the left button counts, and while one finger or the button is down
/// every other finger is ignored. Moves are reported while the pointer is down; the mouse moving with no
/// button held is a hover (a finger never hovers), and leaving the window hovers off the screen. The
/// wheel turns at the mouse's last position. Escape and a phone's back key are Back, once per press.
class InputTranslator {
public:
    /// The window's size in window units and its drawable size in pixels; they differ on HiDPI screens.
    void SetSizes(glm::ivec2 window, glm::ivec2 drawable);
    /// Appends what `event` means to `pointer` or `keys`; events of other kinds are left alone.
    void Translate(const SDL_Event& event, std::vector<PointerEvent>& pointer, std::vector<KeyEvent>& keys);

private:
    glm::vec2 FromWindow(int x, int y) const;
    glm::vec2 FromTouch(float x, float y) const;

    glm::ivec2 window_{1, 1};
    glm::ivec2 drawable_{1, 1};
    glm::vec2 mouse_{-1.f, -1.f};
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace engine::sdl
