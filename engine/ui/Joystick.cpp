/*
 * Turns a pointer position into a movement vector no longer than 1 and places the knob at that
 * vector times the reach.
 */
#include "engine/ui/Joystick.hpp"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/UiSpace.hpp"

namespace engine {

void Joystick::Follow(glm::vec2 position) {
    const float scale = PixelScale(Object());
    if (reach <= 0 || scale <= 0) return;
    // With reach 100 and scale 2, a pointer 300 pixels right of the centre gives 1.5, shortened to
    // 1 below.
    glm::vec2 offset = (position - WorldCenter(Object())) / (reach * scale);
    if (const float length = glm::length(offset); length > 1) offset /= length;
    movement_ = offset;
    PlaceKnob();
}

void Joystick::Release() {
    movement_ = {0, 0};
    PlaceKnob();
}

void Joystick::PlaceKnob() {
    if (!knob || !knob->rect) return;
    knob->rect->anchoredPosition = movement_ * reach;
}

}  // namespace engine
