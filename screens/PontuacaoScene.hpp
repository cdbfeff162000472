#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Pontuacao", the score board, always loaded on top of the scene that opens it.
void BuildPontuacaoScene(engine::Scene& scene);
