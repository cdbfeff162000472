/*
 * Supplies the check that a Game 14 content file must pass before its rounds are read, stopping at
 * a round whose photos repeat.
 */
#include "games/game14/Game14Rule.hpp"

#include <algorithm>
#include <string>

using engine::AtLeast;
using engine::Emojis;
using engine::Exactly;
using engine::Records;
using engine::Text;

namespace {

void CheckGame14File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    for (const auto& rodada : Records(file, "infoRodadas", AtLeast(kGame14Banco))) {
        auto fotos = Emojis(rodada, "imgPainel", Exactly(3));
        // Two photos alike would make a wrong photo look like the right one.
        std::sort(fotos.begin(), fotos.end());
        // adjacent_find compares neighbours only: it catches A B A because sorting has made it A A
        // B.
        if (std::adjacent_find(fotos.begin(), fotos.end()) != fotos.end())
            throw rodada.Error("imgPainel", "the three photos must differ");
        Text(rodada, "audioRodada");
        Text(rodada, "frase");
    }
}

}  // namespace

engine::ContentRule Game14Rule() { return {kGame14File, false, CheckGame14File}; }
