#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Game15", the interview: drag the word with SOME, ANY or NO that completes each question.
void BuildGame15Scene(engine::Scene& scene);
