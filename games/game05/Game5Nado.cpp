/*
 * Moves an object along a flat figure eight, computing each position from the lap time and the
 * stored place, so errors do not add up.
 */
#include "games/game05/Game5Nado.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {
constexpr float kVolta = 6.2831853f;
}  // namespace

void Game5Nado::OnEnable() {
    // The place is taken once; showing the object again in mid-swim must not make its swayed
    // position the new centre.
    if (temLugar_ || !Object().rect) return;
    lugar_ = Object().rect->anchoredPosition;
    temLugar_ = true;
}

void Game5Nado::Step(float dt) {
    if (!temLugar_ || segundos <= 0) return;
    GetEngine().KeepStepping();
    tempo_ = std::fmod(tempo_ + dt, segundos);
    const float angulo = kVolta * (tempo_ / segundos + fase);
    // A quarter lap in, with fase 0, the angle is 90 degrees: x is at its full largura and y is
    // back at the middle.
    Object().rect->anchoredPosition = lugar_ + glm::vec2(largura * std::sin(angulo), altura * std::sin(2 * angulo));
}
