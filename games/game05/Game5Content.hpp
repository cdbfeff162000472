#pragma once
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game05/Game5Rule.hpp"
#include "games/game05/InfoGame5.hpp"

/// What content/game05.json gives the aquarium: its pictures with their questions, in file order (the
/// ID of each is its place). The paths and animals of the tank are the scene's.
struct Game5Content {
    static constexpr const char* kFile = kGame5File;

    std::vector<InfoGame5> Lista;

    /// Loads kFile from the data folder, checks it by the content rules and reads it (see Read).
    static Game5Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules, and checks what the game needs besides: the pictures
    /// differ (each animal comes to the tank once) and every recording says its sentence with the right
    /// answer in the gap. Throws ContentError naming the record and the field.
    static Game5Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
