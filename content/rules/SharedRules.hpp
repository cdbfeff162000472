#pragma once
#include "engine/resource/ContentRules.hpp"

/// The file that defines the effects: effect name -> sox effects (starting with "synth").
inline constexpr const char* kEffectsFile = "content/effects.json";

/// The lines of the rules table for the files every game shares, all required: the effects file
/// defines each effect the games play; content/intro.json speaks at least one welcome line
/// (`audioIntro`); content/score.json has at least one line for a pass (`AudiosCorretos`) and one
/// for a fail (`AudiosErros`).
engine::ContentRules SharedContentRules();
