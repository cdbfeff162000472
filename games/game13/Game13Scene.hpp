#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game13", the zombies, from content/game13.json.
void BuildGame13Scene(engine::Scene& scene);
