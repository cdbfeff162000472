/*
 * Copies the controller's counters into the label and hearts, replaying a heart's animation only
 * when its picture changes.
 */
#include "games/game13/Game13Placar.hpp"

#include <algorithm>
#include <string>

#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game13/Game13_Principal.hpp"

namespace {
}

void Game13Placar::Atualiza() {
    if (!jogo) return;
    // Rodada counts from 0, so 2 shows as 3; the cap holds the number at the total after the last
    // question.
    const int pergunta = std::min(jogo->Rodada + 1, Game13_Principal::kPerguntas);
    if (rodada) rodada->text = std::to_string(pergunta) + "/" + std::to_string(Game13_Principal::kPerguntas);
    const int left = Game13_Principal::kErros - jogo->Erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        // Hearts are spent from the end: with 2 left, indexes 0 and 1 stay full.
        const bool gasta = static_cast<int>(k) >= left;
        const char* emoji = gasta ? kVidaGasta : kVida;
        if (vidas[k]->emoji != emoji) {
            vidas[k]->emoji = emoji;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
}
