#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Main", the profile menu.
void BuildMainScene(engine::Scene& scene);
