#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 16's content file.
inline constexpr const char* kGame16File = "content/game16.json";

/// Game 16's line of the rules table. content/game16.json is required and holds its spoken instruction
/// `audioInstrucao` and at least ten TVs (`Televisoes`): each the words of the person on it (`palavra`,
/// "a doctor"), the picture dragged to it (`figura`, an emoji), the picture its screen shows once solved
/// (`imagemCorreta`, an emoji), its spoken description (`Audio`) and the line it says when solved
/// (`audioPalavra`). What needs the whole file at once is checked by its reader (Game16Content::Read).
engine::ContentRule Game16Rule();
