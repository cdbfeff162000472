#pragma once
#include "engine/core/Scene.hpp"

/// The beach behind the menus: sky, sea, sand and a few emoji decorations, drawn under everything
/// else of the canvas.
void BeachScenery(engine::SceneObject& canvas);
/// The canvas "Canvas" of a menu scene with the beach behind it, and the scene's input dispatcher.
engine::SceneObject& MenuCanvas(engine::Scene& scene);
