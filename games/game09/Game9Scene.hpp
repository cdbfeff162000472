#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game9", the parrot cards, from content/game09.json: name the falling food before it lands.
void BuildGame9Scene(engine::Scene& scene);
