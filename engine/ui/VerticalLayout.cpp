#include "engine/ui/VerticalLayout.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace engine {

void VerticalLayout::Arrange() {
    SceneObject& self = Object();
    float y = -padding;
    bool first = true;
    for (const auto& child : self.Children()) {
        if (!child->ActiveSelf() || !child->rect) continue;
        if (!first) y -= spacing;
        first = false;
        LayoutRect& rect = *child->rect;
        const float height = rect.sizeDelta.y;
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.anchoredPosition = {0, y};
        rect.sizeDelta.x = -2 * padding;
        y -= height;
    }
    if (self.rect) self.rect->sizeDelta.y = -y + padding;
}

void ScrollArea::OnDragMove(glm::vec2, glm::vec2 delta) {
    if (!content || !content->rect) return;
    const float scale = std::max(Object().WorldScale().y, 1e-4f);
    const float overflow = std::max(0.0f, content->RectSize().y - Object().RectSize().y);
    float& top = content->rect->anchoredPosition.y;
    top = std::clamp(top + delta.y / scale, 0.0f, overflow);
}

}  // namespace engine
