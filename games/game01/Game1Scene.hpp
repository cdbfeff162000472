#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game1", the word sequence: listen to the words, then press their pictures in the same order.
void BuildGame1Scene(engine::Scene& scene);
