#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Fim", the end screen of the world.
void BuildFimScene(engine::Scene& scene);
