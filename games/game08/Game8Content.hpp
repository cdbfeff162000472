#pragma once
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game08/Game8Rule.hpp"
#include "games/game08/InfoGame8.hpp"

/// What content/game08.json gives the odd piece out: the scene pictures and, in the same order, the
/// word, sentence and recording of each.
struct Game8Content {
    static constexpr const char* kFile = kGame8File;

    std::vector<std::string> ListaImg;
    std::vector<InfoGame8> Lista;

    /// Loads kFile from the data folder, checks it by the content rules and reads it (see Read).
    static Game8Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules, and checks what the game needs besides: pictures
    /// differ (they are compared by name), words differ (each is dragged once), every sentence has the
    /// gap "_____" once, and its recording says the sentence with the word in the gap. Throws
    /// ContentError naming the record and the field.
    static Game8Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
