#pragma once
#include <glm/vec2.hpp>

namespace engine {

/// The rectangle of a UI object, in canvas units, relative to its parent's rectangle.
/// Size = sizeDelta + (anchorMax - anchorMin) * parent size. The pivot (0..1 in the rectangle) sits at
/// `anchoredPosition` from the anchor point, which is the pivot-weighted point between the anchors.
struct LayoutRect {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    glm::vec2 Size(const glm::vec2& parentSize) const { return sizeDelta + (anchorMax - anchorMin) * parentSize; }
    /// The pivot's position in the parent's local space, given the parent's size and pivot.
    glm::vec2 PivotInParent(const glm::vec2& parentSize, const glm::vec2& parentPivot) const {
        const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
        return -parentPivot * parentSize + anchor * parentSize + anchoredPosition;
    }
    /// Stretches over the whole parent.
    static LayoutRect Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
    /// A fixed size at an anchor point of the parent (both anchors there), pivot at the centre.
    static LayoutRect At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, {0.5f, 0.5f}, position, size};
    }
};

}  // namespace engine
