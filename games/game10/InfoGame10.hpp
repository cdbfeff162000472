#pragma once
#include <string>

#include "engine/audio/SoundClip.hpp"

/// One question of the advice balloons: a situation and the advice that fits it.
struct InfoGame10 {
    /// The situation shown in the question balloon.
    std::string Pergunta;
    /// The advice that fits; an answer balloon shows it, and a click is judged by comparing the clicked
    /// balloon's text with it exactly.
    std::string RespostaCerta;
    /// The recording of the situation.
    engine::SoundClip AudioPergunta;
    /// The recording of the advice.
    engine::SoundClip AudioResposta;
};
