/*
 * Supplies the memory game's content rule, whose checks look at one field at a time and leave
 * comparisons between cards to the reader.
 */
#include "games/game03/Game3Rule.hpp"

#include <string>


using engine::AtLeast;
using engine::Emoji;
using engine::Exactly;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

void CheckGame3File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    for (const auto& card : Records(file, "Lista", Exactly(kGame3Pecas))) {
        Text(card, "Frase");
        Emoji(card, "ImgPeca");
        // The range keeps an ID usable as an index into Audio, whose eight required lines end at
        // 7.
        const int id = card.Int("ID");
        if (id < 0 || id >= kGame3Pares)
            throw card.Error("ID", "expected a pair number from 0 to 7, found " + std::to_string(id));
    }
    Texts(file, "Audio", AtLeast(kGame3Pares), "line");
    Text(file, "AudioTakeCare");
    Text(file, "audioFraseFinal");
}

}  // namespace

engine::ContentRule Game3Rule() { return {kGame3File, false, CheckGame3File}; }
