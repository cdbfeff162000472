#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

/// Sways its object (a balloon's body) in the wind while it is shown: it drifts up to `largura` canvas
/// units either way and bobs a third of that, once every `periodo` seconds from `fase` seconds in. It
/// moves, never turns, so the body's pictures keep their cached drawings.
class Game2Balanco : public engine::ComponentOf<Game2Balanco> {
public:
    float largura = 14;
    float periodo = 2.6f;
    float fase = 0;

    void OnCreate() override;
    void Step(float dt) override;

private:
    glm::vec2 lugar_{0, 0};
    float tempo_ = 0;
};
