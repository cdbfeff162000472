#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Games", the menu of the sixteen mini-games.
void BuildGamesScene(engine::Scene& scene);
