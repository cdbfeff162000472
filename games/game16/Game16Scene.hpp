#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game16", the TVs, from content/game16.json: ten of its people, one on each TV, picked and
/// placed afresh for every game; drag each person's picture onto the TV that describes them.
void BuildGame16Scene(engine::Scene& scene);
