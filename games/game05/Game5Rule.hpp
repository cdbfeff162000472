#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 5's content file.
inline constexpr const char* kGame5File = "content/game05.json";
/// The gap of a sentence.
inline constexpr const char* kGame5Lacuna = "_____";
/// The tank and the two shelves of picture buttons hold this many animals at most.
inline constexpr int kGame5MaisFiguras = 10;

/// Game 5's line of the rules table. content/game05.json is required and holds its spoken instruction
/// `audioInstrucao` and 8 to kGame5MaisFiguras records in `Lista` (eight right answers win; the board
/// holds no more), each an emoji `Img`, a sentence `Pergunta` with the gap "_____" once, three different
/// answers `Respostas` (the right one first: an answer is judged by its text) and the completed sentence
/// spoken, `Audio`. That the recording says the completed sentence is checked by Game5Content::Read.
engine::ContentRule Game5Rule();
