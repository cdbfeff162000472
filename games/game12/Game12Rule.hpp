#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 12's content file.
inline constexpr const char* kGame12File = "content/game12.json";
/// The cages of the grid: each asks one record of the file.
inline constexpr int kGame12Gaiolas = 9;

/// Game 12's line of the rules table. content/game12.json is required and holds its spoken instruction
/// `audioInstrucao` and at least kGame12Gaiolas records in `Lista` (one per cage; each game asks nine of
/// them), each a question `Pergunta`, three different answers `Respostas` (the right one first: an answer
/// is judged by its text) and the spoken answer `Audio`. That no question comes twice is checked by its
/// reader (Game12Content::Read).
engine::ContentRule Game12Rule();
