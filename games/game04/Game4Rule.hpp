#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 4's content file.
inline constexpr const char* kGame4File = "content/game04.json";
/// The gap of a sentence, five underscores, that the right word fills.
inline constexpr const char* kGame4Lacuna = "_____";

/// Game 4's line of the rules table. content/game04.json is required and holds its spoken instruction
/// `audioInstrucao` and exactly ten sentences (`banco`, the pool's ten sentences in bank order): each a
/// sentence `frase` with the gap once, four different words `alternativas` (the right one first), the
/// complete sentence `fraseCompleta` (the sentence with the right word in its gap) and its spoken line
/// `Audio`.
engine::ContentRule Game4Rule();
