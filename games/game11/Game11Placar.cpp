/*
 * Polls the game's Rodada and Erros on each step and writes them out, so the game makes no call to
 * it.
 */
#include "games/game11/Game11Placar.hpp"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "frame/Motion.hpp"

void Game11Placar::Step(float) {
    if (!jogo) return;
    // Capped because Rodada reaches 8 after the last right sentence, which would read 9/8.
    if (rodada) rodada->text = std::to_string(std::min(jogo->Rodada + 1, kRodadas)) + "/" + std::to_string(kRodadas);
    // With 3 hearts and 1 error, k = 2 gives 1 <= 1 and is spent, while k = 1 gives 2 and stays
    // red.
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        // Hearts are spent from the right.
        const char* emoji = static_cast<int>(vidas.size() - k) <= jogo->Erros ? kVidaGasta : kVida;
        if (vidas[k]->emoji == emoji) continue;
        vidas[k]->emoji = emoji;
        Motion::Replay(vidas[k]->Object());
    }
}
