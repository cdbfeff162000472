#pragma once
#include <string>
#include <vector>

#include "engine/resource/ContentRules.hpp"

/// Game 11's content file.
inline constexpr const char* kGame11File = "content/game11.json";

/// Game 11's line of the rules table. content/game11.json is required and holds its spoken
/// instruction `audioInstrucao` and at least eight questions in `Lista`, each with its sentence
/// `FraseCompleta`, its 3 to 10 tiles `Letras` (one word each, the last one "."), which joined spell
/// the sentence exactly, the spoken question `AudioPergunta` and the spoken answer `AudioResposta`.
engine::ContentRule Game11Rule();

/// The tiles joined as the answer line joins them: a space before each tile but the first, none
/// before a ".".
std::string JuntaLetras(const std::vector<std::string>& letras);
