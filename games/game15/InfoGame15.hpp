#pragma once
#include <array>
#include <string>

#include "engine/audio/SoundClip.hpp"

/// One question of the interview.
struct InfoGame15 {
    /// The question with the gap "__________".
    std::string Pergunta;
    /// The candidate words; element 0 is the right one.
    std::array<std::string, 3> Respostas;
    /// The recording of the completed question.
    engine::SoundClip Audio;
};
