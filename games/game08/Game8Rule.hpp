#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 8's content file.
inline constexpr const char* kGame8File = "content/game08.json";

/// Game 8's line of the rules table. content/game08.json is required and holds its spoken instruction
/// `audioInstrucao` and exactly eight pictures in `Lista` (the first part reveals eight words and the
/// second asks for each of them once), each an emoji `Imagem` with its word `Palavra`, its sentence
/// `Frase` and the completed sentence spoken, `Audio`. What needs more than one field at once is
/// checked by its reader (Game8Content::Read).
engine::ContentRule Game8Rule();
