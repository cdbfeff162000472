#pragma once
#include "engine/core/Scene.hpp"

/// The side of a cell of the maze, in canvas units; cell (column, row) of content/game07.json's maze
/// has its middle at ((column - (columns - 1) / 2) * side, ((rows - 1) / 2 - row) * side) in the maze
/// object "Labirinto".
inline constexpr float kGame7Celula = 88;

/// Builds "Game7", the costume maze, from content/game07.json.
void BuildGame7Scene(engine::Scene& scene);
