#pragma once
#include "engine/core/Component.hpp"

namespace engine {

/// Stacks the active children with a layout rectangle from the top down, each stretched to the width
/// (keeping its own height), and makes this object's rectangle exactly as tall as the stack. Runs when
/// shown (after every OnCreate of its scene, so entries made there are placed before the first frame)
/// and every step.
class VerticalLayout : public ComponentOf<VerticalLayout> {
public:
    float spacing = 16;
    float padding = 0;
    void OnEnable() override { Arrange(); }
    void Step(float) override { Arrange(); }
    void Arrange();
};

/// Clips what its object's children draw to its own rectangle.
class Mask : public ComponentOf<Mask> {};

/// Scrolls `content` up and down inside its object's rectangle when dragged or when the mouse wheel
/// turns over it; the content's top stays between the top of the area and the point where its bottom
/// reaches the area's bottom. While the content is taller than the area, `bar` (when set, a slim child
/// of the area) shows how much of it is seen and where: its length is the seen share of the area's
/// height (at least `shortestBar`), and it moves down as the content scrolls up. The bar keeps its own
/// width and horizontal place; it is hidden while everything fits.
class ScrollArea : public ComponentOf<ScrollArea> {
public:
    Ref<SceneObject> content;
    Ref<SceneObject> bar;
    /// Canvas units one notch of the wheel scrolls.
    float wheelStep = 100;
    /// The bar's shortest length, as a share of the area's height.
    float shortestBar = 0.12f;

    bool HandlesDrag() const override { return true; }
    void OnDragMove(glm::vec2 position, glm::vec2 delta) override;
    /// `notches` positive away from the user shows what lies above.
    void Wheel(float notches);
    void Step(float) override;
    void RemapRefs(const CloneMap& map) override {
        content = map.Map(content);
        bar = map.Map(bar);
    }

private:
    /// How far the content's top may go above the area's top; 0 when it fits.
    float Overflow() const;
    void ScrollTo(float top);
    void PlaceBar();
};

}  // namespace engine
