#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game4", the sentence pool: shoot the ball whose word completes each sentence.
void BuildGame4Scene(engine::Scene& scene);
