/*
 * Advances an animation clock by `dt * speed` while enabled.
 */
#include "engine/platform/Animator.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

void Animator::Step(float dt) {
    if (!enabled) return;
    time_ += dt * speed;
    GetEngine().KeepStepping();
}

}  // namespace engine
