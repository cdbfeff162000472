#pragma once
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game06/Game6Rule.hpp"

/// What content/game06.json gives the friends' game: friend number i is record i of `Amigos`, with its
/// place in the scenery, its question and its answer.
struct Game6Content {
    static constexpr const char* kFile = kGame6File;

    struct Amigo {
        std::string nome;
        std::string figura;
        /// 0 top left, 1 top right, 2 bottom left, 3 bottom right.
        int quadrante = 0;
        /// The landmark's emoji, and where the friend is beside it (one of kGame6Preposicoes).
        std::string lugar;
        std::string preposicao;
        /// The written question, shown on its button.
        std::string pergunta;
        /// The spoken clue (also shown while it is asked) and the friend's spoken answer.
        std::string dica;
        engine::SoundClip audioPergunta;
        engine::SoundClip audioResposta;
    };

    std::vector<Amigo> Amigos;
    engine::SoundClip audioOops;

    /// Loads kFile from the data folder, checks it by the content rules (Game6Rule) and reads it.
    static Game6Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules; throws ContentError naming the record and the field.
    static Game6Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
