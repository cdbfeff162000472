#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

/// Swims its object (placed by a layout rectangle) to and fro about the place it was given: `largura`
/// canvas units to each side, one lap in `segundos`, rising and sinking by `altura` twice a lap. The
/// animal keeps facing one way (a mirrored picture costs the software painter several times an upright
/// one), so the sway stays small. The place is taken when the object is first shown; `fase` (0..1 of a
/// lap) keeps animals of one tank out of step. It moves every step while shown.
class Game5Nado : public engine::ComponentOf<Game5Nado> {
public:
    float largura = 30;
    float altura = 10;
    float segundos = 6;
    float fase = 0;

    void OnEnable() override;
    void Step(float dt) override;

private:
    bool temLugar_ = false;
    glm::vec2 lugar_{0, 0};
    float tempo_ = 0;
};
