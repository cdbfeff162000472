#pragma once
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentFile.hpp"
#include "games/game07/Game7Labirinto.hpp"
#include "games/game07/Game7Rule.hpp"
#include "games/game07/InfoGame7.hpp"

/// What content/game07.json gives the costume maze: the starting countdown, the costumes in file order,
/// the maze and its ghosts.
struct Game7Content {
    static constexpr const char* kFile = kGame7File;

    /// A ghost: its speed in canvas units a second and the cells of its round, which it walks for ever
    /// (from the last back to the first).
    struct Fantasma {
        int Velocidade = 0;
        std::vector<glm::ivec2> caminho;
    };

    int Tempo = 0;
    std::vector<InfoGame7> Lista;
    Game7Labirinto Labirinto;
    std::vector<Fantasma> Fantasmas;

    /// Loads kFile from the data folder, checks it by the content rules and reads it (see Read).
    static Game7Content Load(const engine::Resources& resources, const engine::ClipLibrary& clips);
    /// Reads a file that passed the content rules, and checks what the game needs besides: the owners,
    /// heads and costumes differ; each friend's line says the friend's name; each completed sentence
    /// is the sentence with its owner in the gap; the maze has one start and kGame7MenosFantasias chests
    /// (one for each right answer that wins), walls all round its edge, corridors one cell wide and every
    /// floor cell walkable from the start; each ghost's round goes along corridors, in straight lines from cell to cell. Throws
    /// ContentError naming the record and the field.
    static Game7Content Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips);
};
