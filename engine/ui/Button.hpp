#pragma once
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/SceneEvent.hpp"

namespace engine {

class Picture;

/// A pressable control. The pointer dispatcher clicks it when a press and its release both land on it
/// while it is interactable; the click plays `pressSound` (when set) and runs `onClick`.
/// It tints the Picture on its own object: darker while pressed, lighter while the mouse hovers over
/// it, faded while not interactable.
class Button : public ComponentOf<Button> {
public:
    bool interactable = true;
    /// The screen's way back: the Back key (Escape) clicks the topmost shown, interactable one.
    bool back = false;
    SceneEvent onClick;
    SoundClip pressSound;

    void Click();
    void SetPressed(bool pressed) { pressed_ = pressed; }
    bool Pressed() const { return pressed_; }
    void SetHovered(bool hovered) { hovered_ = hovered; }
    bool Hovered() const { return hovered_; }
    void OnCreate() override;
    void OnDisable() override { pressed_ = hovered_ = false; }
    void Step(float) override;

private:
    /// The picture it tints, found when it joins a scene.
    Ref<Picture> picture_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
