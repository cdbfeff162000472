/*
 * Lifts the avatar's picture, not the avatar itself, while a direction is set.
 */
#include "games/game07/Game7Passo.hpp"

#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/platform/Animator.hpp"
#include "games/game07/Game7_MovePlayer.hpp"

void Game7Passo::Step(float) {
    engine::SceneObject* figura = Object().FindChild("Figura");
    if (!figura || !figura->rect) return;
    const auto* move = Object().GetComponent<Game7_MovePlayer>();
    const auto* animator = Object().GetComponent<engine::Animator>();
    float hop = 0;
    // The absolute sine gives one hop per half wave: with porSegundo 3, a hop lasts a third of a
    // second and peaks at altura.
    if (move && animator && move->Rumo() != 0)
        hop = altura * std::abs(std::sin(3.14159265f * porSegundo * animator->Time()));
    if (figura->rect->anchoredPosition.y != hop) figura->rect->anchoredPosition.y = hop;
}
