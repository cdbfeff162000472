#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 14's content file.
inline constexpr const char* kGame14File = "content/game14.json";
/// The rounds a game plays: the controller's play order holds eight.
inline constexpr int kGame14Rodadas = 8;
/// The fewest rounds the file holds, so that the eight of a play differ from play to play.
inline constexpr int kGame14Banco = 12;

/// Game 14's line of the rules table. content/game14.json is required and holds its spoken instruction
/// `audioInstrucao` and at least twelve rounds (`infoRodadas`; a play draws eight), each three
/// different emoji photos (`imgPainel`, the right one second), the recording that describes the right
/// one (`audioRodada`) and the sentence the box shows (`frase`).
engine::ContentRule Game14Rule();
