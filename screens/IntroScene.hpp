#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Intro", the opening of the game.
void BuildIntroScene(engine::Scene& scene);
