#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

/// An on-screen joystick: a base (its object's layout rectangle) and a `knob` that follows the finger
/// from the moment it touches the base, as far as `reach` canvas units from the middle. Its movement
/// vector has components from -1 to 1 (the knob's offset over its reach, held inside the circle) and
/// is (0, 0) while nothing touches it; letting go, or the joystick being hidden, brings the knob home.
class Joystick : public ComponentOf<Joystick> {
public:
    Ref<SceneObject> knob;
    float reach = 140;

    glm::vec2 Movement() const { return movement_; }

    bool HandlesDrag() const override { return true; }
    bool DragsOnPress() const override { return true; }
    void OnDragStart(glm::vec2 position) override { Follow(position); }
    void OnDragMove(glm::vec2 position, glm::vec2) override { Follow(position); }
    void OnDragEnd(glm::vec2) override { Release(); }
    void OnDisable() override { Release(); }

private:
    void Follow(glm::vec2 position);
    void Release();
    void PlaceKnob();

    glm::vec2 movement_{0, 0};
};

}  // namespace engine
