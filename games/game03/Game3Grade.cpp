/*
 * Lays the children out in child order by rewriting their rectangles; one that is hidden or being
 * destroyed takes no cell, so the others close up on the next pass.
 */
#include "games/game03/Game3Grade.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.hpp"

void Game3Grade::Arrange() {
    std::vector<engine::SceneObject*> placed;
    for (const auto& child : Object().Children())
        if (child->rect && child->ActiveSelf() && !child->DestroyPending()) placed.push_back(child.get());
    if (placed.empty() || colunas < 1) return;
    const int count = static_cast<int>(placed.size());
    const int across = std::min(count, colunas);
    // Rounds up: 5 children at 4 to a row give (5 + 3) / 4 = 2 rows.
    const int rows = (count + colunas - 1) / colunas;
    for (int k = 0; k < count; ++k) {
        engine::LayoutRect& rect = *placed[static_cast<std::size_t>(k)]->rect;
        // Four across gives columns -1.5 to 1.5.
        const float column = static_cast<float>(k % colunas) - static_cast<float>(across - 1) * 0.5f;
        const float row = static_cast<float>(rows - 1) * 0.5f - static_cast<float>(k / colunas);
        rect = engine::LayoutRect::At({0.5f, 0.5f}, {column * (celula.x + espaco), row * (celula.y + espaco)}, celula);
    }
}
