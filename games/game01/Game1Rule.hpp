#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 1's content file.
inline constexpr const char* kGame1File = "content/game01.json";
/// The fewest rounds the file holds: a play draws eight of them, so that plays differ.
inline constexpr int kGame1Banco = 12;

/// Game 1's line of the rules table. content/game01.json is required and holds its spoken instruction
/// `audioInstrucao`, at least twelve rounds of 2 to 5 words (`palavra`), each word with its spoken
/// line (`audioRodada`), and exactly fourteen cards, each a word and an emoji picture (`figura`).
/// What needs the whole file at once is checked by its reader (Game1Content::Read).
engine::ContentRule Game1Rule();
