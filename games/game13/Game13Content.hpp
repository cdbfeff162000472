#pragma once
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game13/Game13Rule.hpp"
#include "games/game13/InfoGame13.hpp"

/// What content/game13.json gives the zombies: the questions in file order, with their spoken answers,
/// and the line said as the opening starts.
struct Game13Content {
    static constexpr const char* kFile = kGame13File;

    std::vector<InfoGame13> Lista;
    engine::SoundClip suspense;

    /// Loads kFile from the data folder, checks it by the content rules and reads it.
    static Game13Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules.
    static Game13Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
