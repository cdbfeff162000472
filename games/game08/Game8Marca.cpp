/*
 * Marks an answer by recolouring the picture and, when it is wrong, moving the rectangle sideways
 * over time. OnCreate stores the resting colour and place, and both marks go through Limpa first,
 * so a new one never starts from a shaken position.
 */
#include "games/game08/Game8Marca.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Motion.hpp"

namespace {
constexpr float kShakeWidth = 18;
constexpr float kShakesPerSecond = 9;
}  // namespace

void Game8Marca::OnCreate() {
    if (const auto* picture = Object().GetComponent<engine::Picture>()) cor_ = picture->color;
    if (Object().rect) lugar_ = Object().rect->anchoredPosition;
}

void Game8Marca::Tint(const engine::Color& color) {
    if (auto* picture = Object().GetComponent<engine::Picture>()) picture->color = color;
}

void Game8Marca::Certo() {
    Limpa();
    Tint(kCerto);
    Motion::Replay(Object());
}

void Game8Marca::Errado() {
    Limpa();
    Tint(kErrado);
    tremendo_ = 0;
    GetEngine().KeepStepping();
}

void Game8Marca::Limpa() {
    Tint(cor_);
    tremendo_ = -1;
    if (Object().rect) Object().rect->anchoredPosition = lugar_;
}

void Game8Marca::Step(float dt) {
    if (tremendo_ < 0) return;
    tremendo_ += dt;
    if (tremendo_ >= kSeconds) {
        Limpa();
        return;
    }
    GetEngine().KeepStepping();
    // The swing shrinks linearly to nothing: at 0.25 s fade is 0.5, so the offset stays within 9
    // units. The factor 6.2831853 is a full turn in radians, and each offset is taken from lugar_,
    // so steps do not add up to a drift.
    const float fade = 1 - tremendo_ / kSeconds;
    const float offset = kShakeWidth * fade * std::sin(tremendo_ * kShakesPerSecond * 6.2831853f);
    if (Object().rect) Object().rect->anchoredPosition = lugar_ + glm::vec2(offset, 0);
}
