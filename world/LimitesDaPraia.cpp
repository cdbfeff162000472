/*
 * Clamps the character's local x at each step, which requires `xMin` not to exceed `xMax`.
 */
#include "world/LimitesDaPraia.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

void LimitesDaPraia::Step(float) {
    if (!personagem) return;
    float& x = personagem->transform.localPosition.x;
    x = std::clamp(x, xMin, xMax);
}
