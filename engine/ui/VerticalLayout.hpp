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

/// Scrolls `content` up and down inside its object's rectangle when dragged; the content's top stays
/// between the top of the area and the point where its bottom reaches the area's bottom.
class ScrollArea : public ComponentOf<ScrollArea> {
public:
    Ref<SceneObject> content;
    bool HandlesDrag() const override { return true; }
    void OnDragMove(glm::vec2 position, glm::vec2 delta) override;
    void RemapRefs(const CloneMap& map) override { content = map.Map(content); }
};

}  // namespace engine
