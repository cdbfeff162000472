#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game11": unscramble with monkeys, from content/game11.json.
void BuildGame11Scene(engine::Scene& scene);
