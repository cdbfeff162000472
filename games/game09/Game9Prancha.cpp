/*
 * Marks a word board right or wrong by swapping its gradient and moving it, and later puts it
 * back. OnCreate saves the board's own colours for Limpa to repaint. Certo and Errado both begin
 * with Limpa, and Errado also saves the resting place that Step shakes around and restores at the
 * end.
 */
#include "games/game09/Game9Prancha.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Motion.hpp"

namespace {
constexpr float kShakeWidth = 18;
constexpr float kShakesPerSecond = 9;
}  // namespace

void Game9Prancha::OnCreate() {
    if (const auto* picture = Object().GetComponent<engine::Picture>()) {
        cor_ = picture->color;
        corFundo_ = picture->colorBottom;
    }
}

void Game9Prancha::Pinta(const engine::Color& top, const engine::Color& bottom) {
    if (auto* picture = Object().GetComponent<engine::Picture>()) {
        picture->color = top;
        picture->colorBottom = bottom;
    }
}

void Game9Prancha::Certo() {
    Limpa();
    Pinta(kCerto, kCertoFundo);
    Object().drawnOnTop = true;
    Motion::Replay(Object());
}

void Game9Prancha::Errado() {
    Limpa();
    Pinta(kErrado, kErradoFundo);
    Object().drawnOnTop = true;
    // Read after Limpa, which has already ended a running shake, so a shifted position is not
    // taken for the resting place.
    if (Object().rect) lugar_ = Object().rect->anchoredPosition;
    tremendo_ = 0;
    GetEngine().KeepStepping();
}

void Game9Prancha::Limpa() {
    Pinta(cor_, corFundo_);
    Object().drawnOnTop = false;
    // Only during a shake: before the first one lugar_ is still zero and would pull the board away
    // from its place.
    if (tremendo_ >= 0 && Object().rect) Object().rect->anchoredPosition = lugar_;
    tremendo_ = -1;
}

void Game9Prancha::Step(float dt) {
    if (tremendo_ < 0 || !Object().rect) return;
    tremendo_ += dt;
    if (tremendo_ >= kSeconds) {
        Object().rect->anchoredPosition = lugar_;
        tremendo_ = -1;
        return;
    }
    GetEngine().KeepStepping();
    const float fade = 1 - tremendo_ / kSeconds;
    // The shift shrinks with time: at 0.25 seconds fade is 0.5, so it stays within 9 units.
    const float offset = kShakeWidth * fade * std::sin(tremendo_ * kShakesPerSecond * 6.2831853f);
    Object().rect->anchoredPosition = lugar_ + glm::vec2(offset, 0);
}
