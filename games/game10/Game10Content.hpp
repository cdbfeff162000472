#pragma once
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game10/Game10Rule.hpp"
#include "games/game10/InfoGame10.hpp"

/// What content/game10.json gives the advice balloons: the questions in file order, with the pictures
/// of each question's situation and advice at the same place.
struct Game10Content {
    static constexpr const char* kFile = kGame10File;

    std::vector<InfoGame10> Lista;
    std::vector<std::string> figurasPergunta;
    std::vector<std::string> figurasResposta;

    /// Loads kFile from the data folder, checks it by the content rules (Game10Rule) and reads it.
    static Game10Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules; throws ContentError naming the record and the field.
    static Game10Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
