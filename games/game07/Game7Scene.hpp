#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game7", the costume maze, from content/game07.json.
void BuildGame7Scene(engine::Scene& scene);
