#pragma once
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game11/InfoGame11.hpp"

/// What content/game11.json gives the unscramble game: its questions, in file order.
struct Game11Content {
    std::vector<InfoGame11> Lista;

    /// Loads the file from the data folder, checks it by its content rule and reads it.
    static Game11Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the rule. Throws ContentError naming the record and the field.
    static Game11Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
