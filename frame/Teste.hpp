#pragma once
#include "engine/core/Component.hpp"

/// The hidden test scene: two seconds after it opens it ends the game with 7, 8 or 9 points.
class Teste : public engine::ComponentOf<Teste> {
public:
    void OnCreate() override { StartRoutine(Vai()); }
    engine::Routine Vai();
};
