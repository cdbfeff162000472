#pragma once
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game02/Game2Rule.hpp"
#include "games/game02/InfoGame2.hpp"

/// What content/game02.json gives the balloon cannon: its questions, in file order.
struct Game2Content {
    static constexpr const char* kFile = kGame2File;

    std::vector<InfoGame2> ListaGame;

    /// Loads kFile from the data folder, checks it by the content rules (Game2Rule) and reads it.
    static Game2Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules, and checks what the game needs besides: the spoken
    /// answer says the right answer shown. Throws ContentError naming the record and the field.
    static Game2Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
