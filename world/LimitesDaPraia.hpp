#pragma once
#include "engine/core/Component.hpp"

/// Keeps the character on the sand between `xMin` and `xMax`: it glides along the edge instead of
/// skating into the sea or the dunes.
class LimitesDaPraia : public engine::ComponentOf<LimitesDaPraia> {
public:
    engine::Ref<engine::SceneObject> personagem;
    float xMin = 0;
    float xMax = 0;

    void Step(float dt) override;
};
