/*
 * Checks the game's content file field by field: one instruction text, then the foods with an
 * emoji and two texts each.
 */
#include "games/game09/Game9Rule.hpp"

using engine::Emoji;
using engine::Exactly;
using engine::Records;
using engine::Text;

namespace {

void CheckGame9File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    // Eight matches the controller's kRodadas and the ids 0 to 7 that it shuffles.
    for (const auto& comida : Records(file, "comidas", Exactly(8))) {
        Emoji(comida, "comida");
        Text(comida, "palavra");
        Text(comida, "audiosGame9");
    }
}

}  // namespace

engine::ContentRule Game9Rule() { return {kGame9File, false, CheckGame9File}; }
