#pragma once
#include "engine/resource/ContentRules.hpp"

/// Game 13's content file.
inline constexpr const char* kGame13File = "content/game13.json";

/// Game 13's line of the rules table. content/game13.json is required and holds its spoken instruction
/// `audioInstrucao`, the line said as the opening starts (`audioSuspense`) and at least ten questions
/// in `Lista`, each a question (`Pergunta`), at least three answers with the right one first and the
/// first three all different (`Resposta`), and the line said after a right answer (`Audio`).
engine::ContentRule Game13Rule();
