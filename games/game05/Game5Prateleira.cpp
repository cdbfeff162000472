/*
 * Lays the active children out as a grid centred on the parent, filled row by row, with a short
 * last row centred by itself. Hidden children and those about to be destroyed take no cell, so the
 * others close up.
 */
#include "games/game05/Game5Prateleira.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.hpp"

void Game5Prateleira::Arrange() {
    std::vector<engine::SceneObject*> cells;
    for (const auto& child : Object().Children())
        if (child->rect && child->ActiveSelf() && !child->DestroyPending()) cells.push_back(child.get());
    const int count = static_cast<int>(cells.size());
    const int columns = std::max(1, colunas);
    // Rounds up: 7 cells in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        engine::LayoutRect& rect = *cells[static_cast<std::size_t>(i)]->rect;
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        // In that grid cell 0 lands at (-celula.x, celula.y), and cell 6, alone in its row, at (0,
        // -celula.y).
        rect.anchoredPosition = {(static_cast<float>(i % columns) - (inRow - 1) * 0.5f) * celula.x,
                                 ((rows - 1) * 0.5f - static_cast<float>(row)) * celula.y};
    }
}
