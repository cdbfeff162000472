#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/ui/PointerDispatcher.hpp"

/// An aim marker that follows the finger: each step its world position moves the fraction `moveSpeed`
/// (clamped to 0..1) of the way from (its x, its y, -5) to the pointer's screen position (z 0) where the
/// finger last was while the marker was shown (down, moving, or lifting). It stays where the scene put
/// it until then, so it does not wander off to the screen's corner before anyone has touched the
/// screen, nor to an answer pressed while it was hidden.
class Game12_Alvo : public engine::ComponentOf<Game12_Alvo> {
public:
    float moveSpeed = 0.1f;

    void Step(float dt) override;

private:
    engine::Ref<engine::PointerDispatcher> ponteiro_;
    glm::vec2 mirado_{0, 0};
    bool seguindo_ = false;
};
