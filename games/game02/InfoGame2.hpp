#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"

/// One question of the balloon cannon.
struct InfoGame2 {
    /// The answers; element 0 is the right one, elements 0 to 2 ride the balloons.
    std::vector<std::string> Respostas;
    /// The spoken question.
    engine::SoundClip AudioPergunta;
    /// The right answer spoken, after a right hit.
    engine::SoundClip AudioResposta;
};
