#pragma once
#include "engine/core/Component.hpp"

/// Sways its object (a balloon's body, turning about its knot) by up to `graus` degrees either way,
/// once every `periodo` seconds from `fase` seconds in, while it is shown.
class Game2Balanco : public engine::ComponentOf<Game2Balanco> {
public:
    float graus = 4;
    float periodo = 2.6f;
    float fase = 0;

    void Step(float dt) override;

private:
    float tempo_ = 0;
};
