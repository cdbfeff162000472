/*
 * Walks an object tree once and multiplies its authored measures by a single factor.
 */
#include "frame/escalaParaTela.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace {

void Scale(engine::SceneObject& object, float factor) {
    // Ends the walk for the whole branch, so active children of an inactive object are left alone
    // too.
    if (!object.ActiveSelf()) return;
    if (object.rect) {
        object.rect->anchoredPosition *= factor;
        object.rect->sizeDelta *= factor;
    }
    if (auto* label = object.GetComponent<engine::TextLabel>()) {
        label->fontSize *= factor;
        label->minFontSize *= factor;
    }
    for (const auto& child : object.Children()) Scale(*child, factor);
}

}  // namespace

void escalaParaTela::escalaTela() {
    if (bInitialised) return;
    const glm::vec2 screen = GetEngine().screenSize;
    const glm::vec2 authored = engine::CanvasScaler::kAuthoredSize;
    xScale = screen.x / authored.x;
    yScale = screen.y / authored.y;
    // The width alone sets the factor: on a screen 1104 pixels wide it is 0.5, and a rectangle of
    // 300 x 200 becomes 150 x 100.
    Scale(Object(), xScale);
    bInitialised = true;
}
