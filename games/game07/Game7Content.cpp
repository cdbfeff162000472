/*
 * Reads the maze game's content and refuses what breaks its rules, with an error that names the
 * field. Load runs the general rules first and then Read, which adds the checks that compare
 * fields or records with each other: the sentences of a costume, the floor of the maze, the paths
 * of the ghosts. Costumes are compared as the list grows, and the maze is read before the ghosts
 * because their paths are checked against it.
 */
#include "games/game07/Game7Content.hpp"

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Cuts the last two bytes off: "Ana's" gives "Ana".
std::string Nome(const std::string& resposta) { return resposta.substr(0, resposta.size() - 2); }

std::string Cell(glm::ivec2 cell) {
    return "column " + std::to_string(cell.x) + ", row " + std::to_string(cell.y);
}

/// The same `field` in two costumes is an error: a friend is told apart by each.
void Unique(const std::vector<InfoGame7>& lista, const engine::ContentRecord& record, const std::string& field,
            std::string InfoGame7::*member) {
    // The newest record must already be in the list, as Read makes sure; it is the one the others
    // are compared with.
    const InfoGame7& last = lista.back();
    // The range stops before the last entry, so a record is not matched with itself, and reaching
    // that end means no double.
    const auto twice = std::find_if(lista.begin(), lista.end() - 1,
                                    [&](const InfoGame7& other) { return other.*member == last.*member; });
    if (twice != lista.end() - 1)
        throw record.Error(field, Quoted(last.*member) + " is the " + field + " of record " +
                                      std::to_string(twice - lista.begin() + 1) + " too");
}

InfoGame7 ReadFantasia(const engine::ContentRecord& record, const engine::ClipLibrary& clips) {
    InfoGame7 info;
    info.Pergunta = record.String("Pergunta");
    info.Resposta = record.String("Resposta");
    info.ImgCorpo = record.String("ImgCorpo");
    info.ImgCabeca = record.String("ImgCabeca");
    const std::string audio = record.String("Audio");
    if (audio.find(Nome(info.Resposta)) == std::string::npos)
        throw record.Error("Audio", "should say the friend's name, " + Quoted(Nome(info.Resposta)));
    info.Audio = clips.Get(audio);
    std::string completa = info.Pergunta;
    // Fills the gap with the answer: "This is ", the gap and " hat." with the answer "Ana's"
    // become "This is Ana's hat.", which the spoken answer must equal to the letter.
    completa.replace(completa.find(kGame7Lacuna), std::string(kGame7Lacuna).size(), info.Resposta);
    const std::string resposta = record.String("AudioResposta");
    if (resposta != completa) throw record.Error("AudioResposta", "should say " + Quoted(completa));
    info.AudioResposta = clips.Get(resposta);
    return info;
}

Game7Labirinto ReadMaze(const engine::ContentRecord& file) {
    Game7Labirinto maze(file.Strings("Labirinto"));
    const auto inicio = maze.Onde(kGame7Inicio);
    // inicio[0] below relies on there being exactly one.
    if (inicio.size() != 1)
        throw file.Error("Labirinto", "expected one start \"P\", found " + std::to_string(inicio.size()));
    const auto baus = maze.Onde(kGame7Bau);
    if (baus.size() != static_cast<std::size_t>(kGame7MenosFantasias))
        throw file.Error("Labirinto", "expected " + std::to_string(kGame7MenosFantasias) + " chests \"B\", found " +
                                          std::to_string(baus.size()));
    for (int x = 0; x < maze.Colunas(); ++x)
        for (int y = 0; y < maze.Linhas(); ++y) {
            const bool edge = x == 0 || y == 0 || x == maze.Colunas() - 1 || y == maze.Linhas() - 1;
            if (edge && maze.Chao({x, y})) throw file.Error("Labirinto", Cell({x, y}) + " is floor on the maze's edge (its edge is wall all round)");
        }
    // A negative x is how Praca reports that no square was found.
    if (const glm::ivec2 praca = maze.Praca(); praca.x >= 0)
        throw file.Error("Labirinto", "four floor cells make a square at " + Cell(praca) +
                                          " (corridors are one cell wide)");
    // Every cell that is no wall counts, the start and the chests included: 25 cells with 17 walls
    // leave 8, and if 7 of them can be reached the message reports 1.
    const int chao = maze.Colunas() * maze.Linhas() - static_cast<int>(maze.Onde(kGame7Parede).size());
    const int alcancaveis = maze.Alcancaveis(inicio[0]);
    if (alcancaveis != chao)
        throw file.Error("Labirinto", std::to_string(chao - alcancaveis) + " floor cells cannot be walked to from the start");
    return maze;
}

/// True when every cell from `de` to `ate`, a straight line, is floor.
bool Straight(const Game7Labirinto& maze, glm::ivec2 de, glm::ivec2 ate) {
    // One coordinate has to match, or the single steps below could run past `ate` without meeting
    // it.
    if (de.x != ate.x && de.y != ate.y) return false;
    // Each part becomes -1, 0 or 1: from (2, 5) to (6, 5) the step is (1, 0).
    const glm::ivec2 passo = glm::clamp(ate - de, glm::ivec2(-1), glm::ivec2(1));
    for (glm::ivec2 at = de; at != ate; at += passo)
        if (!maze.Chao(at)) return false;
    // The loop stops before `ate`, so the last cell is tested here; when `de` equals `ate` this is
    // the sole test.
    return maze.Chao(ate);
}

Game7Content::Fantasma ReadGhost(const engine::ContentRecord& record, const Game7Labirinto& maze) {
    Game7Content::Fantasma fantasma;
    fantasma.Velocidade = record.Int("Velocidade");
    for (const auto& point : record.Records("caminho")) {
        const glm::ivec2 cell{point.Int("coluna"), point.Int("linha")};
        if (!maze.Chao(cell)) throw point.Error("", Cell(cell) + " is no floor of the maze");
        fantasma.caminho.push_back(cell);
    }
    const auto& caminho = fantasma.caminho;
    for (std::size_t i = 0; i < caminho.size(); ++i) {
        const glm::ivec2 de = caminho[i];
        // The path is a closed loop: with three points, the modulo joins the last one to point 0.
        const glm::ivec2 ate = caminho[(i + 1) % caminho.size()];
        if (!Straight(maze, de, ate))
            throw record.Error("caminho", "from " + Cell(de) + " to " + Cell(ate) + " is no straight corridor");
    }
    return fantasma;
}

}  // namespace

Game7Content Game7Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game7Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game7Content Game7Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game7Content content;
    content.Tempo = file.Int("Tempo");
    for (const auto& record : file.Records("Lista")) {
        content.Lista.push_back(ReadFantasia(record, clips));
        // Compared right after the push, so the error is raised at the later of two equal records
        // and points back to the earlier one.
        Unique(content.Lista, record, "Resposta", &InfoGame7::Resposta);
        Unique(content.Lista, record, "ImgCabeca", &InfoGame7::ImgCabeca);
        Unique(content.Lista, record, "ImgCorpo", &InfoGame7::ImgCorpo);
    }
    content.Labirinto = ReadMaze(file);
    for (const auto& record : file.Records("Fantasmas")) content.Fantasmas.push_back(ReadGhost(record, content.Labirinto));
    return content;
}
