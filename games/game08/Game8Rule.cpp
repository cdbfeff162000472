/*
 * Checks the content file field by field over exactly eight records, and wraps that check as the
 * rule Game8Content::Load applies before reading.
 */
#include "games/game08/Game8Rule.hpp"

using engine::Emoji;
using engine::Exactly;
using engine::Records;
using engine::Text;

namespace {

void CheckGame8File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    for (const auto& info : Records(file, "Lista", Exactly(8))) {
        Emoji(info, "Imagem");
        Text(info, "Palavra");
        Text(info, "Frase");
        Text(info, "Audio");
    }
}

}  // namespace

engine::ContentRule Game8Rule() { return {kGame8File, false, CheckGame8File}; }
