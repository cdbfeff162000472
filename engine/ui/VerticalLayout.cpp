/*
 * Stacks children in a column and scrolls a taller content inside its area. Dragging, the wheel
 * and every step end in ScrollTo, which clamps the content's offset to 0..Overflow() and then
 * places the bar from it.
 */
#include "engine/ui/VerticalLayout.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRect.hpp"

namespace engine {

// With padding 10, spacing 16 and heights 40 and 60, the children land at -10 and -66, y ends at
// -126 and the object becomes 136 tall.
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

float ScrollArea::Overflow() const {
    if (!content || !content->rect) return 0;
    return std::max(0.0f, content->RectSize().y - Object().RectSize().y);
}

void ScrollArea::ScrollTo(float top) {
    if (!content || !content->rect) return;
    content->rect->anchoredPosition.y = std::clamp(top, 0.0f, Overflow());
    PlaceBar();
}

void ScrollArea::OnDragMove(glm::vec2, glm::vec2 delta) {
    if (!content || !content->rect) return;
    // The drag comes in screen pixels: 30 at scale 1.5 move the content 20 units. The floor
    // prevents a division by zero.
    const float scale = std::max(Object().WorldScale().y, 1e-4f);
    ScrollTo(content->rect->anchoredPosition.y + delta.y / scale);
}

void ScrollArea::Wheel(float notches) {
    if (content && content->rect) ScrollTo(content->rect->anchoredPosition.y - notches * wheelStep);
}

void ScrollArea::Step(float) {
    // The content may have shrunk since it was scrolled (an entry removed).
    if (content && content->rect) ScrollTo(content->rect->anchoredPosition.y);
}

void ScrollArea::PlaceBar() {
    if (!bar || !bar->rect) return;
    const float overflow = Overflow();
    bar->SetActive(overflow > 0.5f);
    if (overflow <= 0.5f) return;
    // Content 500 in an area of 300 gives length 0.6; scrolled by 50 of 200, the bar spans anchors
    // 0.3 to 0.9.
    const float length = std::clamp(Object().RectSize().y / content->RectSize().y, shortestBar, 1.0f);
    const float scrolled = content->rect->anchoredPosition.y / overflow;
    LayoutRect& rect = *bar->rect;
    rect.anchorMax.y = 1 - scrolled * (1 - length);
    rect.anchorMin.y = rect.anchorMax.y - length;
    rect.pivot.y = 0.5f;
    rect.anchoredPosition.y = 0;
    rect.sizeDelta.y = 0;
}

}  // namespace engine
