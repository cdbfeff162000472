#pragma once
#include "engine/tween/Easing.hpp"

namespace engine {

/// A value animated from `from` to `to` over `duration` seconds along an easing curve. It keeps no
/// clock: whoever plays it (a routine, each step) asks for the value at the time that has passed.
/// `T` is a float or a glm vector.
template <class T>
struct Tween {
    T from{};
    T to{};
    float duration = 0;
    Easing easing = Easing::Linear;
    /// The curve of `Easing::Custom`.
    EasingCurve curve;

    /// True once `elapsed` seconds reach the duration; a duration of 0 or less is over at once.
    bool Over(double elapsed) const {
        // Elapsed game time is a sum of frame durations: 0.3 s is over on the 18th step of 1/60 s, as a
        // wait of 0.3 s is.
        constexpr double kTolerance = 1e-6;
        return elapsed + kTolerance >= duration;
    }

    /// The value after `elapsed` seconds. Once over it is exactly `to`, so that whoever reads it at the
    /// end sees the target; a custom curve that does not end at 1 ends where it says.
    T At(double elapsed) const {
        const bool over = Over(elapsed);
        const float eased = Ease(easing, over ? 1.0f : static_cast<float>(elapsed / duration), curve);
        if (over && (easing != Easing::Custom || eased == 1.0f)) return to;
        return from + (to - from) * eased;
    }
};

}  // namespace engine
