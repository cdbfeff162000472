/*
 * Copies the round number and the error count from the controller to the labels and hearts on each
 * step, and replays a heart's motion only when its picture changes.
 */
#include "games/game09/Game9Placar.hpp"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "frame/Motion.hpp"

void Game9Placar::Step(float) {
    if (!jogo) return;
    // After the last round index is 8, and the limit keeps the label at 8/8 instead of 9/8.
    const int shown = std::min(jogo->index + 1, Lesson9Principal::kRodadas);
    if (rodada) rodada->text = std::to_string(shown) + "/" + std::to_string(Lesson9Principal::kRodadas);
    const int left = kVidas - jogo->erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        // After one error left is 2, so heart 2, the rightmost, is spent first.
        const char* emoji = static_cast<int>(k) >= left ? kVidaGasta : kVida;
        if (vidas[k]->emoji == emoji) continue;
        vidas[k]->emoji = emoji;
        Motion::Replay(vidas[k]->Object());
    }
}
