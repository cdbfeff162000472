#pragma once
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game12/Game12Rule.hpp"
#include "games/game12/InfoGame12.hpp"

/// What content/game12.json gives the slingshot and cages: the questions of the cages, in file order.
struct Game12Content {
    static constexpr const char* kFile = kGame12File;

    std::vector<InfoGame12> Lista;

    /// Loads kFile from the data folder, checks it by the content rules and reads it (see Read).
    static Game12Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules, and checks what the game needs besides: no question
    /// comes twice (two cages would ask alike). Throws ContentError naming the record and the field.
    static Game12Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
