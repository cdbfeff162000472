/*
 * Tilts one piece along a fading sine, driven by its owner's calls of Step. `elapsed_` is both the
 * clock and the on/off switch.
 */
#include "frame/Shake.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

void Shake::Start(engine::SceneObject& piece) {
    // Once `piece_` points elsewhere nothing would straighten the old piece, so that happens
    // first.
    if (piece_ && piece_.get() != &piece) Tilt(0);
    piece_ = &piece;
    elapsed_ = 0;
}

void Shake::Step(float dt, engine::Engine& engine) {
    if (!Shaking()) return;
    engine.KeepStepping();
    elapsed_ += dt;
    if (elapsed_ >= seconds) {
        Stop();
        return;
    }
    const float fading = 1 - elapsed_ / seconds;
    // With the default values, at 0.25 seconds the fading is 0.5 and the sine is 1, which gives a
    // tilt of 4.5 degrees.
    Tilt(degrees * fading * std::sin(2 * kPi * perSecond * elapsed_));
}

void Shake::Stop() {
    elapsed_ = -1;
    Tilt(0);
}

void Shake::Tilt(float angle) {
    if (piece_) piece_->transform.SetLocalEuler({0, 0, angle});
}
