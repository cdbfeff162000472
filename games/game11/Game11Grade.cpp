/*
 * Recomputes the whole grid from the current children on every step while switched on, so a tile
 * that appears or vanishes shifts the others.
 */
#include "games/game11/Game11Grade.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.hpp"

void Game11Grade::Step(float) {
    if (ativo) Arrange();
}

void Game11Grade::Arrange() {
    std::vector<engine::SceneObject*> cells;
    for (const auto& child : Object().Children())
        if (child->rect && child->ActiveSelf() && !child->DestroyPending()) cells.push_back(child.get());
    if (cells.empty()) return;
    const glm::vec2 cell = cells.front()->rect->sizeDelta;
    const glm::vec2 area = Object().RectSize();
    // The last column needs no gap after it, hence espaco on both sides of the division: 1900
    // across with 330 tiles gives 1924 / 354, so 5. It is at least 1 because the row count divides
    // by it.
    const int columns = std::max(1, static_cast<int>(std::floor((area.x + espaco) / (cell.x + espaco))));
    const int count = static_cast<int>(cells.size());
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A short last row is centred by its own count: 7 tiles in 5 columns leave 2, at x -177
        // and 177.
        const int inRow = std::min(columns, count - row * columns);
        const float x = (static_cast<float>(i % columns) - (inRow - 1) * 0.5f) * (cell.x + espaco);
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * (cell.y + espaco);
        engine::LayoutRect& rect = *cells[static_cast<std::size_t>(i)]->rect;
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.anchoredPosition = {x, y};
    }
}
