#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Tutorial", world mode's first scene (the character choice and two explanation screens), and,
/// with `help`, "Help": the same explanation screens over the world, without the choice.
void BuildTutorialScene(engine::Scene& scene, bool help);
