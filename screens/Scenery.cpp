/*
 * Paints the shared beach back to front: the backdrop, two bands along the bottom edge, then the
 * emojis. MenuCanvas draws it first on a new canvas, so a menu's own widgets, added later, lie
 * over it.
 */
#include "screens/Scenery.hpp"

#include "frame/Widgets.hpp"

using engine::LayoutRect;

void BeachScenery(engine::SceneObject& canvas) {
    Widgets::Backdrop(canvas, Look::kSkyTop, Look::kSkyBottom);
    // Anchored to both bottom corners, a band follows the canvas width, and `height` is measured
    // up from the bottom edge.
    auto band = [&](const char* name, float height, engine::Color top, engine::Color bottom) {
        engine::SceneObject& object = canvas.CreateChild(name);
        object.rect = LayoutRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height}};
        auto& picture = object.AddComponent<engine::Picture>();
        picture.color = top;
        picture.gradient = true;
        picture.colorBottom = bottom;
        picture.raycastTarget = false;
    };
    band("Mar", 330, Look::kSea, Look::kSeaDeep);
    // Made after the sea, the sand hides its lower 190 units and leaves 140 of the 330 in view.
    band("Areia", 190, Look::kSand, Look::kSandDeep);
    Widgets::Emoji(canvas, "Sol", LayoutRect::At({1, 1}, {-150, -150}, {210, 210}), "☀️");
    Widgets::Emoji(canvas, "Palmeira", LayoutRect::At({0, 0}, {125, 92}, {170, 170}), "🌴");
    Widgets::Emoji(canvas, "Concha", LayoutRect::At({1, 0}, {-170, 90}, {110, 110}), "🐚");
    Widgets::Emoji(canvas, "Guarda-sol", LayoutRect::At({1, 0}, {-340, 95}, {170, 170}), "⛱️");
}

engine::SceneObject& MenuCanvas(engine::Scene& scene) {
    engine::SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas");
    BeachScenery(canvas);
    Widgets::AddDispatcher(scene);
    return canvas;
}
