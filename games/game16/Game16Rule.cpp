/*
 * Checks the fields of each TV on its own, and asks for ten of them because the scene fills
 * Game16::kTelas = 10 sets without repeating a person.
 */
#include "games/game16/Game16Rule.hpp"

using engine::AtLeast;
using engine::Emoji;
using engine::Records;
using engine::Text;

namespace {

void CheckGame16File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    // The wall holds ten TVs.
    for (const auto& tv : Records(file, "Televisoes", AtLeast(10))) {
        Text(tv, "palavra");
        Emoji(tv, "figura");
        Emoji(tv, "imagemCorreta");
        Text(tv, "Audio");
        Text(tv, "audioPalavra");
    }
}

}  // namespace

engine::ContentRule Game16Rule() { return {kGame16File, false, CheckGame16File}; }
