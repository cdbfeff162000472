#pragma once
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/SceneEvent.hpp"

namespace engine {

/// A pressable control. The pointer dispatcher clicks it when a press and its release both land on it
/// while it is interactable; the click plays `pressSound` (when set) and runs `onClick`.
/// It tints the Picture on its own object: darker while pressed, faded while not interactable.
class Button : public ComponentOf<Button> {
public:
    bool interactable = true;
    SceneEvent onClick;
    SoundClip pressSound;

    void Click();
    void SetPressed(bool pressed) { pressed_ = pressed; }
    bool Pressed() const { return pressed_; }
    void OnDisable() override { pressed_ = false; }
    void Step(float) override;

private:
    bool pressed_ = false;
};

}  // namespace engine
