/*
 * Turns the x scale of `valor` into a fill and a rounded percentage at each step, clamped first:
 * 0.456 reads 46%, and 1.3 reads 100%.
 */
#include "world/MostraBarra.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"

void MostraBarra::Step(float) {
    if (!valor) return;
    const float shown = std::clamp(valor->transform.localScale.x, 0.f, 1.f);
    if (auto* picture = Object().GetComponent<engine::Picture>()) picture->fillAmount = shown;
    if (texto) texto->text = std::to_string(static_cast<int>(std::lround(shown * 100))) + "%";
}
