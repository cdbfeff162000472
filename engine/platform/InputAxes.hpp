#pragma once

namespace engine {

/// The keyboard's axes. "Horizontal": left (arrow or A) and right (arrow or D) held give -1 and 1;
/// "Vertical": down (arrow or S) and up (arrow or W) give -1 and 1. Each value moves towards what is
/// held by `sensitivity` a second and back to 0 by as much when nothing is held, so a tap turns a
/// little and a hold turns fully; pressing the other way starts from 0.
class InputAxes {
public:
    static constexpr float sensitivity = 3;

    /// What the keyboard holds now on each axis: -1, 0 or 1 (both keys of an axis held cancel out).
    void SetHeld(float horizontal, float vertical = 0) {
        horizontal_.held = horizontal;
        vertical_.held = vertical;
    }
    float HeldHorizontal() const { return horizontal_.held; }
    float HeldVertical() const { return vertical_.held; }
    /// Moves the axes on by one frame step.
    void Update(float dt);
    float Horizontal() const { return horizontal_.value; }
    float Vertical() const { return vertical_.value; }
    /// True while an axis is not at rest (something that moves by it needs the next step).
    bool Moving() const { return horizontal_.Moving() || vertical_.Moving(); }

private:
    struct Axis {
        float held = 0;
        float value = 0;
        void Update(float step);
        bool Moving() const { return held != 0 || value != 0; }
    };
    Axis horizontal_;
    Axis vertical_;
};

}  // namespace engine
