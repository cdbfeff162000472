#pragma once
#include "engine/core/Component.hpp"

namespace engine {

/// An animation controller: its clock runs while it is enabled, and what it animates (a character's
/// pose) is drawn from that clock, so disabling it freezes the animation where it is.
class Animator : public ComponentOf<Animator> {
public:
    bool enabled = true;
    /// Seconds of animation per second of game time.
    float speed = 1;
    /// Seconds of animation played so far.
    float Time() const { return time_; }
    void Step(float dt) override;

private:
    float time_ = 0;
};

}  // namespace engine
