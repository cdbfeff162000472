#include "frame/CardTurn.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {
/// A rectangle of no width cannot be inverted for hit testing, so the thinnest card keeps a sliver.
constexpr float kThinnest = 0.001f;
/// Game time is a sum of frame durations: a half of 0.15 s must end on the 9th step of 1/60 s.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

CardTurn::CardTurn(const CardTurn& other)
    : engine::ComponentOf<CardTurn>(other),
      seconds(other.seconds),
      closing(other.closing),
      opening(other.opening),
      sound(other.sound) {}

void CardTurn::Turn(std::function<void()> atHalf, float delay) {
    while (turning_) Finish();  // a finished turn's atHalf may itself have asked for one
    ++turns_;
    atHalf_ = std::move(atHalf);
    elapsed_ = -static_cast<double>(std::max(delay, 0.0f));
    width_ = Object().transform.localScale.x;
    turning_ = true;
    sounded_ = false;
    if (seconds <= 0 && delay <= 0) Finish();
}

void CardTurn::Finish() {
    if (!turning_) return;
    turning_ = false;
    SetWidth(width_);
    // Taken out first: the call may start the next turn.
    if (auto atHalf = std::exchange(atHalf_, nullptr)) atHalf();
}

void CardTurn::Step(float dt) {
    if (!turning_) return;
    GetEngine().KeepStepping();  // a card waiting for its delay looks still
    elapsed_ += dt;
    const double at = elapsed_ + kTimeTolerance;
    if (at < 0) return;
    if (!std::exchange(sounded_, true) && !sound.Empty()) GetEngine().GetMixer().Play(sound);
    const double half = seconds * 0.5;
    if (at >= seconds) {
        Finish();
        return;
    }
    if (at >= half && atHalf_) {
        const unsigned turn = turns_;
        std::exchange(atHalf_, nullptr)();
        if (turn != turns_) return;  // the call started the next turn
    }
    const auto progress = [half](double from) { return static_cast<float>(std::max(0.0, from) / half); };
    const float part = at < half ? 1 - engine::Ease(closing, progress(elapsed_)) : engine::Ease(opening, progress(elapsed_ - half));
    SetWidth(width_ * std::max(part, kThinnest));
}

void CardTurn::SetWidth(float width) { Object().transform.localScale.x = width; }
