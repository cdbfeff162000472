#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 15's content file.
inline constexpr const char* kGame15File = "content/game15.json";
/// The gap of a question, ten underscores, that the right word fills.
inline constexpr const char* kGame15Lacuna = "__________";

/// Game 15's line of the rules table. content/game15.json is required and holds its spoken instruction
/// `audioInstrucao`, the made-up star interviewed (`celebridade`, with an emoji `figuraCelebridade`) and at
/// least ten questions (`Lista`): each a question `Pergunta` with the gap once, three different words
/// `Respostas` (the right one first), the spoken completed question `Audio` and an emoji `figura`.
engine::ContentRule Game15Rule();
