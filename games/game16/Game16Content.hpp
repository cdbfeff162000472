#pragma once
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game16/Game16Rule.hpp"

/// What content/game16.json gives the TVs: the people on them, in file order.
struct Game16Content {
    static constexpr const char* kFile = kGame16File;

    /// One person on a TV.
    struct Televisao {
        /// Who the person is, with the article ("a doctor"), shown on the solved screen.
        std::string palavra;
        /// The picture dragged onto the TV.
        std::string figura;
        /// The picture the TV's screen shows once solved.
        std::string imagemCorreta;
        /// The person describing what they do, played when the TV is pressed.
        engine::SoundClip Audio;
        /// What the person says when their picture reaches them.
        engine::SoundClip audioPalavra;
    };

    std::vector<Televisao> Televisoes;

    /// Loads kFile from the data folder, checks it by the content rules (Game16Rule) and reads it.
    static Game16Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules, and checks what a game needs besides: no two TVs share
    /// a picture or a person, since the player tells them apart by those. Throws ContentError naming the
    /// record and the field.
    static Game16Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
