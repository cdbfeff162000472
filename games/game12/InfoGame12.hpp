#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"

/// One cage's question.
struct InfoGame12 {
    std::string Pergunta;
    /// The answers; element 0 is the right one. The first three are shown.
    std::vector<std::string> Respostas;
    /// The spoken answer, played after a right answer.
    engine::SoundClip Audio;
};
