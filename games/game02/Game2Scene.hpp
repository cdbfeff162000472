#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game2", the balloon cannon: listen to the question, aim and shoot the balloon with the answer.
void BuildGame2Scene(engine::Scene& scene);
