#pragma once
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game15/Game15Rule.hpp"
#include "games/game15/InfoGame15.hpp"

/// What content/game15.json gives the interview: the star interviewed and the questions in file order,
/// with the picture of each question at the same place.
struct Game15Content {
    static constexpr const char* kFile = kGame15File;

    std::string celebridade;
    std::string figuraCelebridade;
    std::vector<InfoGame15> Lista;
    std::vector<std::string> figuras;

    /// Loads kFile from the data folder, checks it by the content rules (Game15Rule) and reads it.
    static Game15Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules; throws ContentError naming the record and the field.
    static Game15Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
