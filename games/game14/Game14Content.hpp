#pragma once
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game14/Game14.hpp"
#include "games/game14/Game14Rule.hpp"

/// What content/game14.json gives the game: its rounds in file order.
struct Game14Content {
    static constexpr const char* kFile = kGame14File;

    std::vector<Game14::Rodada> infoRodadas;

    /// The rounds of one game: kGame14Rodadas of the file's, drawn at random in a random order, so that
    /// every play meets other photos.
    std::vector<Game14::Rodada> Sorteia() const;

    /// Loads kFile from the data folder, checks it by the content rules (Game14Rule) and reads it.
    static Game14Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules; throws ContentError naming the record and the field.
    static Game14Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
