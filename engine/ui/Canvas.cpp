/*
 * Fits each canvas to the screen by deriving its scale, size and position from the current screen
 * size.
 */
#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

float CanvasScaler::ScaleFactor(glm::ivec2 screen) const {
    // A screen without area would send log2 to minus infinity or NaN.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    const float byWidth = std::log2(static_cast<float>(screen.x) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(screen.y) / referenceResolution.y);
    // With match 0.5, a 1104 x 1242 screen gives logs -1 and 0, so 2^-0.5, about 0.71.
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

void Canvas::Fit() {
    SceneObject& root = Object();
    const glm::ivec2 screen = GetEngine().screenSize;
    const auto* scaler = root.GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactor(screen) : 1.0f;
    if (!root.rect) root.rect = LayoutRect{};
    root.rect->pivot = {0.5f, 0.5f};
    root.rect->sizeDelta = glm::vec2(screen) / scale;
    // The pivot is the centre, so the position is the middle of the screen.
    root.transform.localPosition = {screen.x * 0.5f, screen.y * 0.5f, 0};
    root.transform.localScale = {scale, scale, 1};
}

}  // namespace engine
