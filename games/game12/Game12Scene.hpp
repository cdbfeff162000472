#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game12", the slingshot and cages, from content/game12.json.
void BuildGame12Scene(engine::Scene& scene);
