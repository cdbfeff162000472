#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/ui/PointerDispatcher.hpp"

/// The aiming target: while the pointer is held it covers `moveSpeed` (clamped to 0..1) of the way to
/// the pointer every frame step, so it trails the finger a little and settles where the finger stops.
class Game2_Alvo : public engine::ComponentOf<Game2_Alvo> {
public:
    /// Not read.
    glm::vec3 mousePosition{0, 0, 0};
    float moveSpeed = 0.1f;

    void Step(float dt) override;

private:
    engine::Ref<engine::PointerDispatcher> dedo_;
};
