#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

/// Chooses whether its canvas follows the screen's width or its height: screens at least twice as wide
/// as tall (18:9 and wider) follow the height, narrower ones (16:9, 4:3, upright) the width, so the
/// authored 2208 x 1242 layout is never cut off. It decides on creation, and again whenever the window
/// changes its size.
class ajustaCanvas : public engine::ComponentOf<ajustaCanvas> {
public:
    void OnCreate() override;
    void Step(float dt) override;

    /// The canvas scaler's match for a screen of that size: 1 follows the height, 0 the width.
    static float MatchFor(glm::ivec2 screen);

private:
    void Fit();
    engine::Ref<engine::SceneObject> CanvasGame;
    glm::ivec2 fittedTo_{0, 0};
};
