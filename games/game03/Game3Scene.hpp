#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game3": find the pairs of question and answer cards, then put the jigsaw picture together.
void BuildGame3Scene(engine::Scene& scene);
