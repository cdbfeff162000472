#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 1's content file.
inline constexpr const char* kGame1File = "content/game01.json";

/// Game 1's line of the rules table. content/game01.json is required and holds its spoken instruction
/// `audioInstrucao`, at least eight rounds of 2 to 5 words (`palavra`), each word with its spoken
/// line (`audioRodada`), and exactly fourteen cards, each a word and an emoji picture (`figura`).
/// What needs the whole file at once is checked by its reader (Game1Content::Read).
engine::ContentRule Game1Rule();
