#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game10", the advice balloons: read and hear a situation, then press the balloon with the advice
/// that fits it.
void BuildGame10Scene(engine::Scene& scene);
