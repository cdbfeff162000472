#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/PointerDispatcher.hpp"

/// An aim marker that follows the pointer: each step its world position moves the fraction `moveSpeed`
/// (clamped to 0..1) of the way from (its x, its y, -5) to the pointer's screen position (z 0). It stays
/// where the scene put it until the pointer first goes down, so it does not wander off to the screen's
/// corner before anyone has touched the screen.
class Game12_Alvo : public engine::ComponentOf<Game12_Alvo> {
public:
    float moveSpeed = 0.1f;

    void Step(float dt) override;

private:
    engine::Ref<engine::PointerDispatcher> ponteiro_;
    bool seguindo_ = false;
};
