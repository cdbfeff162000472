#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"

/// One question of the unscramble game.
struct InfoGame11 {
    /// The correct sentence, exactly as the joined tiles must spell it.
    std::string FraseCompleta;
    /// The tiles of the sentence, one word each; a tile "." is joined without a space before it.
    std::vector<std::string> Letras;
    /// The spoken question.
    engine::SoundClip AudioPergunta;
    /// The spoken answer, played after a correct sentence.
    engine::SoundClip AudioResposta;
};

/// One animation of the monkeys.
struct InfoAnimMacaco {
    /// The state's name, for the authors; the game does not read it.
    std::string StrEstado;
    /// The frames, in order: emoji pictures, one every 0.1 s.
    std::vector<std::string> ListaImg;
};
