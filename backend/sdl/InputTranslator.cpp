/*
 * Keeps the state of one pointer across SDL events and appends what each event means to the
 * caller's pointer or key list. The mouse button and the finger exclude one another: a press of
 * either is ignored while the other is down, and a release is reported only for a press that was
 * accepted. Positions are scaled by the sizes last given to SetSizes, so it has to be called again
 * whenever the window changes size.
 */
#include "backend/sdl/InputTranslator.hpp"

#include <glm/common.hpp>

namespace engine::sdl {

void InputTranslator::SetSizes(glm::ivec2 window, glm::ivec2 drawable) {
    // At least 1 each way, since FromWindow divides by the window's size.
    window_ = glm::max(window, glm::ivec2(1));
    drawable_ = glm::max(drawable, glm::ivec2(1));
}

glm::vec2 InputTranslator::FromWindow(int x, int y) const {
    // In an 800 × 600 window with a 1600 × 1200 drawable, (100, 150) scales to (200, 300) and,
    // with y turned upwards, becomes (200, 900).
    const float px = static_cast<float>(x) * drawable_.x / window_.x;
    const float py = static_cast<float>(y) * drawable_.y / window_.y;
    return {px, static_cast<float>(drawable_.y) - py};
}

glm::vec2 InputTranslator::FromTouch(float x, float y) const {
    // SDL gives touches as fractions of the window, so only the drawable size matters: y = 0.25 on
    // a height of 1200 becomes 900.
    return {x * drawable_.x, (1.f - y) * drawable_.y};
}

void InputTranslator::Translate(const SDL_Event& event, std::vector<PointerEvent>& pointer,
                                std::vector<KeyEvent>& keys) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // Stored before the button is checked, so that even an ignored press updates where the
        // wheel turns.
        mouse_ = FromWindow(event.button.x, event.button.y);
        if (event.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
        mouseDown_ = true;
        pointer.push_back({Kind::Down, mouse_});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        mouse_ = FromWindow(event.button.x, event.button.y);
        // A release whose press was ignored, for instance because a finger was down, must not
        // produce an Up without a Down.
        if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        pointer.push_back({Kind::Up, mouse_});
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
        mouse_ = FromWindow(event.motion.x, event.motion.y);
        pointer.push_back({mouseDown_ ? Kind::Move : Kind::Hover, mouse_});
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) break;
        // With flipped scrolling SDL reports the opposite sign; negating it makes positive mean
        // away from the user in both modes.
        const int away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        pointer.push_back({Kind::Wheel, mouse_, static_cast<float>(away)});
        break;
    }
    // Nothing is sent while a press is held, so a drag that crosses the window's edge is not
    // broken by a hover.
    case SDL_WINDOWEVENT:
        // The mouse left the window: nothing is under it any more.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouseDown_ && !fingerDown_)
            pointer.push_back({Kind::Hover, {-1.f, -1.f}});
        break;
    case SDL_FINGERDOWN:
        if (fingerDown_ || mouseDown_) break;
        fingerDown_ = true;
        // Later motion and release events are matched against this id, which keeps a second finger
        // from moving or ending the press.
        finger_ = event.tfinger.fingerId;
        pointer.push_back({Kind::Down, FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
    case SDL_FINGERMOTION:
        if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
        pointer.push_back({Kind::Move, FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
    case SDL_FINGERUP:
        if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
        fingerDown_ = false;
        pointer.push_back({Kind::Up, FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
    case SDL_TEXTINPUT:
        // One event can carry several UTF-8 bytes or characters; they stay together in one key
        // event.
        keys.push_back({KeyEvent::Kind::Text, event.text.text});
        break;
    case SDL_KEYDOWN:
        if ((event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) &&
            !event.key.repeat)
            keys.push_back({KeyEvent::Kind::Back, {}});
        if (event.key.keysym.sym == SDLK_BACKSPACE) keys.push_back({KeyEvent::Kind::Backspace, {}});
        // Holding Enter must not send a form again and again; holding Backspace keeps deleting.
        if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) && !event.key.repeat)
            keys.push_back({KeyEvent::Kind::Enter, {}});
        break;
    default:
        break;
    }
}

}  // namespace engine::sdl
