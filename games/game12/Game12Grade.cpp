/*
 * Lays out the shown children as a centred grid, where a short last row still starts at the left
 * column.
 */
#include "games/game12/Game12Grade.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.hpp"

void Game12Grade::Arrange() {
    std::vector<engine::SceneObject*> cells;
    for (const auto& child : Object().Children())
        if (child->rect && child->ActiveSelf() && !child->DestroyPending()) cells.push_back(child.get());
    if (cells.empty() || colunas < 1) return;
    const int count = static_cast<int>(cells.size());
    const int across = std::min(count, colunas);
    const int rows = (count + colunas - 1) / colunas;
    for (int k = 0; k < count; ++k) {
        engine::LayoutRect& rect = *cells[static_cast<std::size_t>(k)]->rect;
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        // With nine cells in three columns at 300 x 250, cell 0 goes to (-300, 250) and cell 8 to
        // (300, -250).
        rect.anchoredPosition = {(static_cast<float>(k % colunas) - static_cast<float>(across - 1) * 0.5f) * celula.x,
                                 (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(k / colunas)) * celula.y};
    }
}
