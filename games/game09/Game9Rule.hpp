#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 9's content file.
inline constexpr const char* kGame9File = "content/game09.json";

/// Game 9's line of the rules table. content/game09.json is required and holds its spoken instruction
/// `audioInstrucao` and exactly eight foods in `comidas` (one board each), each an emoji picture
/// `comida`, the word on its board `palavra` and that word spoken, `audiosGame9`. That the pictures
/// and the words differ is checked by its reader (Game9Content::Read).
engine::ContentRule Game9Rule();
