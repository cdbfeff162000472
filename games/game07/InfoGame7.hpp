#pragma once
#include <string>

#include "engine/audio/SoundClip.hpp"

/// One costume of the maze and the friend it belongs to.
struct InfoGame7 {
    /// The sentence shown with the costume; it holds the gap "______" once.
    std::string Pergunta;
    /// The owner, a name followed by 's ("Tom's"): the right answer, compared exactly with the text of
    /// the answer button pressed.
    std::string Resposta;
    /// The costume (an emoji), shown as a black silhouette and then in colour.
    std::string ImgCorpo;
    /// The friend's head (an emoji) on the friend's button.
    std::string ImgCabeca;
    /// The friend's voice, played by the friend's button.
    engine::SoundClip Audio;
    /// The completed sentence, said with the right sound once the gap is filled.
    engine::SoundClip AudioResposta;
};
