#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 14's content file.
inline constexpr const char* kGame14File = "content/game14.json";
/// The rounds a game plays: the controller's play order holds eight.
inline constexpr int kGame14Rodadas = 8;

/// Game 14's line of the rules table. content/game14.json is required and holds its spoken instruction
/// `audioInstrucao` and exactly eight rounds (`infoRodadas`), each three different emoji photos
/// (`imgPainel`, the right one second), the recording that describes the right one (`audioRodada`) and
/// the sentence the box shows (`frase`).
engine::ContentRule Game14Rule();
