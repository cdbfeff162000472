#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerDispatcher.hpp"

/// The aim line: dots along the cannon's barrel (children of the turning object), shown while the finger
/// or the mouse button is down, in the tint of the target's picture (faded when the aim may not fire).
class Game2Mira : public engine::ComponentOf<Game2Mira> {
public:
    std::vector<engine::Ref<engine::Picture>> pontos;
    /// The target whose tint the dots take.
    engine::Ref<engine::Picture> alvo;

    void Step(float dt) override;

private:
    engine::Ref<engine::PointerDispatcher> dedo_;
};
