#pragma once

namespace engine {

/// The keyboard's "Horizontal" axis: left (arrow or A) and right (arrow or D) held give -1 and 1. The
/// value moves towards what is held by `sensitivity` a second and back to 0 by as much when nothing
/// is held, so a tap turns a little and a hold turns fully; pressing the other way starts from 0.
class InputAxes {
public:
    static constexpr float sensitivity = 3;

    /// What the keyboard holds now: -1, 0 or 1 (both keys held cancel out).
    void SetHeld(float horizontal) { held_ = horizontal; }
    float Held() const { return held_; }
    /// Moves the axis on by one frame step.
    void Update(float dt);
    float Horizontal() const { return value_; }
    /// True while the axis is not at rest (something that turns by it needs the next step).
    bool Moving() const { return held_ != 0 || value_ != 0; }

private:
    float held_ = 0;
    float value_ = 0;
};

}  // namespace engine
