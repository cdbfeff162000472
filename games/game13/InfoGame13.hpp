#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"

/// One question asked after a zombie falls.
struct InfoGame13 {
    std::string Pergunta;
    /// The answers; element 0 is the right one; the first three are shown.
    std::vector<std::string> Resposta;
    /// Said after a right answer.
    engine::SoundClip Audio;
};
