#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game04/Game4Rule.hpp"
#include "games/game04/Game4_Taco.hpp"

/// What content/game04.json gives the pool: its ten sentences in bank order, each with its four words
/// (the right one first), its complete sentence and the spoken complete sentence.
struct Game4Content {
    static constexpr const char* kFile = kGame4File;

    std::array<std::string, Game4_Taco::kFrases> frases;
    std::array<Game4_Taco::Alternativas, Game4_Taco::kFrases> alternativas;
    std::array<std::string, Game4_Taco::kFrases> completas;
    std::vector<engine::SoundClip> Audios;

    /// Loads kFile from the data folder, checks it by the content rules (Game4Rule) and reads it.
    static Game4Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules; throws ContentError naming the record and the field.
    static Game4Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
    /// Fills the controller's bank fields: frases, alternativas<k+1>, fraseCompleta<k+1> and Audios.
    void Fill(Game4_Taco& taco) const;
};
