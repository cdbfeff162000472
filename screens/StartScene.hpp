#pragma once
#include "engine/core/Scene.hpp"

/// Builds "Start", a start screen whose big button (StartGame) opens "Gameplay".
void BuildStartScene(engine::Scene& scene);
/// Builds "Gameplay": how the game is played, its two ways in a card each, and Play to the profile menu.
void BuildGameplayScene(engine::Scene& scene);
