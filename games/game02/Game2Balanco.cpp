/*
 * Traces a flat figure of eight around the place the object had at creation: the vertical sine
 * runs at twice the horizontal rate and a third of its size.
 */
#include "games/game02/Game2Balanco.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

void Game2Balanco::OnCreate() {
    if (Object().rect) lugar_ = Object().rect->anchoredPosition;
}

void Game2Balanco::Step(float dt) {
    constexpr float kVolta = 6.2831853f;
    if (!Object().rect) return;
    tempo_ = std::fmod(tempo_ + dt, periodo);
    const float angulo = kVolta * (tempo_ + fase) / periodo;
    Object().rect->anchoredPosition = lugar_ + glm::vec2(largura * std::sin(angulo), largura / 3 * std::sin(2 * angulo));
    GetEngine().KeepStepping();
}
