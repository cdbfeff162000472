#pragma once
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game09/Game9Rule.hpp"

/// What content/game09.json gives the parrot cards: for food id k (its place in the file), its picture
/// comidas[k], the word on its board palavras[k] and that word spoken, audiosGame9[k].
struct Game9Content {
    static constexpr const char* kFile = kGame9File;

    std::vector<std::string> comidas;
    std::vector<std::string> palavras;
    std::vector<engine::SoundClip> audiosGame9;

    /// Loads kFile from the data folder, checks it by the content rules and reads it (see Read).
    static Game9Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules, and checks what the game needs besides: the pictures
    /// differ and the words differ (a card must match one board only). Throws ContentError naming the
    /// record and the field.
    static Game9Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
