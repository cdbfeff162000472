/*
 * Checks the shape of the game's content file record by record, leaving comparisons between
 * records to the reader.
 */
#include "games/game01/Game1Rule.hpp"

using engine::AtLeast;
using engine::Between;
using engine::Emoji;
using engine::Exactly;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

void CheckGame1File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    for (const auto& round : Records(file, "rounds", AtLeast(kGame1Banco))) {
        // The number of words found sets the number of spoken lines required: a round of three
        // words needs exactly three lines.
        const auto words = Texts(round, "palavra", Between(2, 5), "word");
        Texts(round, "audioRodada", Exactly(words.size()), "line");
    }
    // The board holds fourteen cards.
    for (const auto& card : Records(file, "cards", Exactly(14))) {
        Text(card, "palavra");
        Emoji(card, "figura");
    }
}

}  // namespace

engine::ContentRule Game1Rule() { return {kGame1File, false, CheckGame1File}; }
