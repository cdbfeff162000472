#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Suporte", the support screen opened on top of another scene: links to the game's help
/// pages in the interface language (how to play, for parents and teachers, credits) and a close
/// button that unloads "Suporte" alone.
void BuildSuporteScene(engine::Scene& scene);
