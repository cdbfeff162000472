#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Titulo", a mini-game's title screen.
void BuildTituloScene(engine::Scene& scene);
/// Builds "Score", the result screen.
void BuildScoreScene(engine::Scene& scene);
/// Builds "Teste", the hidden test scene.
void BuildTesteScene(engine::Scene& scene);
