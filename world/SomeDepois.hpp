#pragma once
#include "engine/core/Component.hpp"

/// Hides its object `segundos` of game time after it is shown (a welcome card that leaves the view
/// free once it has been read).
class SomeDepois : public engine::ComponentOf<SomeDepois> {
public:
    float segundos = 10;
    void OnEnable() override { StartRoutine(Some()); }

private:
    engine::Routine Some();
};
