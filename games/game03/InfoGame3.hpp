#pragma once
#include <string>

/// One card of the memory game: its text, the jigsaw piece that belongs to it and its pair number.
struct InfoGame3 {
    /// The text on the card's face.
    std::string Frase;
    /// The emoji of the card's jigsaw piece; the card shows it once its pair is found.
    std::string ImgPeca;
    /// Pair number 0 to 7: the two cards of a pair share it. Index into Game3_Principal::Audio.
    int ID = 0;
};
