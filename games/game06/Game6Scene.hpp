#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game6", where are my friends: ask about a friend, look around the scenery with the arrows and
/// tap the friend the clue points at.
void BuildGame6Scene(engine::Scene& scene);
