#pragma once
#include <string>

#include "engine/audio/SoundClip.hpp"

/// One picture of the odd piece out: its word, its sentence and the sentence's recording.
struct InfoGame8 {
    /// The word for the picture: written on a word button in the first part and compared exactly with
    /// the dropped button's text in the second.
    std::string Palavra;
    /// The sentence of the second part, with the gap "_____".
    std::string Frase;
    /// The completed sentence, spoken.
    engine::SoundClip Audio;
};
