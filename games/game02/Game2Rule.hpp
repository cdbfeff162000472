#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 2's content file.
inline constexpr const char* kGame2File = "content/game02.json";

/// Game 2's line of the rules table. content/game02.json is required and holds its spoken instruction
/// `audioInstrucao` and at least ten questions in `ListaGame` (a game asks ten), each the spoken
/// question `AudioPergunta`, at least three different answers `Respostas` (the first is the right one;
/// the first three ride the balloons) and the right answer spoken, `AudioResposta`. What needs more than
/// one field at once is checked by its reader (Game2Content::Read).
engine::ContentRule Game2Rule();
