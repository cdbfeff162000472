#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game8", the odd piece out, from content/game08.json.
void BuildGame8Scene(engine::Scene& scene);
