#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace engine {

/// Maps the authored canvas size to the screen: scale = 2^lerp(log2(w / 2208), log2(h / 1242), match),
/// so match 0 follows the width and match 1 the height.
class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    static constexpr glm::vec2 kAuthoredSize{2208, 1242};
    glm::vec2 referenceResolution = kAuthoredSize;
    float matchWidthOrHeight = 0;
    float ScaleFactor(glm::ivec2 screen) const;
};

/// A top-level UI root. Each step it covers the screen: its rectangle is the screen size divided by
/// its scaler's factor, in canvas units, and its scale is that factor, so world space is screen pixels
/// with y up. Canvases are drawn by `sortOrder`, then in load order; later ones are on top.
class Canvas : public ComponentOf<Canvas> {
public:
    int sortOrder = 0;
    void OnCreate() override { Fit(); }
    void Step(float) override { Fit(); }
    void Fit();
};

}  // namespace engine
