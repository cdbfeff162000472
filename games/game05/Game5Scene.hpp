#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game5", the aquarium, from content/game05.json.
void BuildGame5Scene(engine::Scene& scene);
