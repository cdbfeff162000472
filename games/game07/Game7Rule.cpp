/*
 * Checks the shape of the game's content file one field at a time and throws an error naming the
 * field at the first value that does not fit. Game7Rule hands CheckGame7File to the rules table,
 * and that function passes the maze rows to CheckMaze. Limits and cell characters come from the
 * header, so the checks and the game share them.
 */
#include "games/game07/Game7Rule.hpp"

#include <string>

using engine::AtLeast;
using engine::Between;
using engine::Emoji;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

// Counts without overlap, moving on by the length of `part`, which must not be empty. Seven
// underscores hold the gap once, twelve hold it twice.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

void Positive(const engine::ContentRecord& record, const std::string& field, int most) {
    const int value = record.Int(field);
    if (value < 1 || value > most)
        throw record.Error(field, "expected 1 to " + std::to_string(most) + ", found " + std::to_string(value));
}

void CheckMaze(const engine::ContentFile& file) {
    const auto rows = Texts(file, "Labirinto", Between(3, kGame7MaisLinhas), "row");
    const std::string known{kGame7Parede, kGame7Chao, kGame7Inicio, kGame7Bau, kGame7Presente};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& row = rows[r];
        const std::string place = "row " + std::to_string(r + 1);
        // Comparing with row 1 first means the width limits below are in effect tested on a width
        // shared by the rows so far.
        if (row.size() != rows[0].size())
            throw file.Error("Labirinto", place + " is " + std::to_string(row.size()) + " cells wide, row 1 is " +
                                              std::to_string(rows[0].size()));
        if (row.size() < 3 || row.size() > static_cast<std::size_t>(kGame7MaisColunas))
            throw file.Error("Labirinto", "expected rows 3 to " + std::to_string(kGame7MaisColunas) + " cells wide");
        // The message quotes a single byte, so a character of several bytes appears there only in
        // part.
        if (const auto odd = row.find_first_not_of(known); odd != std::string::npos)
            throw file.Error("Labirinto", place + " has \"" + row.substr(odd, 1) + "\", which is no cell (use one of \"" +
                                              known + "\")");
    }
}

void CheckGame7File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    Positive(file, "Tempo", 599);
    for (const auto& fantasia : Records(file, "Lista", Between(kGame7MenosFantasias, kGame7MaisFantasias))) {
        if (Occurrences(Text(fantasia, "Pergunta"), kGame7Lacuna) != 1)
            throw fantasia.Error("Pergunta", std::string("expected the gap \"") + kGame7Lacuna + "\" once");
        const std::string resposta = Text(fantasia, "Resposta");
        // Three characters are the least that leave a name before the ending: "A's" passes, "'s"
        // alone does not.
        if (resposta.size() < 3 || resposta.compare(resposta.size() - 2, 2, "'s") != 0)
            throw fantasia.Error("Resposta", "expected a name followed by 's, found \"" + resposta + "\"");
        Emoji(fantasia, "ImgCorpo");
        Emoji(fantasia, "ImgCabeca");
        Text(fantasia, "Audio");
        Text(fantasia, "AudioResposta");
    }
    CheckMaze(file);
    for (const auto& fantasma : Records(file, "Fantasmas", AtLeast(1))) {
        Positive(fantasma, "Velocidade", 1000);
        for (const auto& celula : Records(fantasma, "caminho", AtLeast(2))) {
            celula.Int("coluna");
            celula.Int("linha");
        }
    }
}

}  // namespace

engine::ContentRule Game7Rule() { return {kGame7File, false, CheckGame7File}; }
