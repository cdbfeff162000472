#pragma once
#include "engine/core/SceneObject.hpp"

/// The beach behind the menus: sky, sea, sand and a few emoji decorations, drawn under everything
/// else of the canvas.
void BeachScenery(engine::SceneObject& canvas);
