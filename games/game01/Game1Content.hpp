#pragma once
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game01/Game1.hpp"
#include "games/game01/Game1Rule.hpp"

/// What content/game01.json gives the word sequence: card i's word and picture, and the rounds in file
/// order, each with its words' pictures and spoken clips.
struct Game1Content {
    static constexpr const char* kFile = kGame1File;

    std::vector<std::string> palavras;
    std::vector<std::string> figuras;
    std::vector<Game1::Cartas> infos;

    /// The rounds of one game: Game1::kRodadas of the file's, drawn at random, played from the fewest
    /// words to the most, so that every play meets other rounds and each still grows harder.
    std::vector<Game1::Cartas> Sorteia() const;

    /// Loads kFile from the data folder, checks it by the content rules and reads it (see Read).
    static Game1Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules, and checks what a round needs besides to be
    /// playable: card words differ, and every word of a round is a card's word, once in that round
    /// (a card goes off when pressed right). Throws ContentError naming the record and the field.
    static Game1Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
