#pragma once
#include <cstddef>

#include "engine/resource/ContentRules.hpp"

/// Game 10's content file.
inline constexpr const char* kGame10File = "content/game10.json";
/// The fewest questions a game needs (it ends at the eighth right answer) and the most balloons the
/// board holds (one per question).
inline constexpr std::size_t kGame10MinQuestions = 8;
inline constexpr std::size_t kGame10MaxQuestions = 10;

/// Game 10's line of the rules table. content/game10.json is required and holds its spoken instruction
/// `audioInstrucao` and 8 to 10 questions (`Lista`), each a situation `Pergunta` with its recording
/// `AudioPergunta` and emoji `figuraPergunta`, and the advice that fits it `RespostaCerta` (with
/// "should" or "shouldn't", and different from every other question's advice) with its recording
/// `AudioResposta` and emoji `figuraResposta`.
engine::ContentRule Game10Rule();
