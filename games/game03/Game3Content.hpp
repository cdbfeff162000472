#pragma once
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game03/InfoGame3.hpp"

/// What content/game03.json gives the memory game and the jigsaw: the sixteen cards in file order
/// (card k's piece fills place k of the 4 x 4 picture, row by row), one clip per pair number, the
/// unused AudioTakeCare and the closing sentence, said and shown.
struct Game3Content {
    std::vector<InfoGame3> Lista;
    std::vector<engine::SoundClip> Audio;
    engine::SoundClip AudioTakeCare;
    engine::SoundClip FraseFinal;
    /// The closing sentence as written, shown with the finished picture.
    std::string fraseFinal;

    /// Loads the file from the data folder, checks it by its content rule and reads it (see Read).
    static Game3Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rule, and checks what the game needs besides: no pair
    /// number is on more than two cards (so, sixteen cards of eight pairs, each is on two), and cards of different pairs have different texts (a found
    /// card is told by its text). Throws ContentError naming the record and the field.
    static Game3Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
