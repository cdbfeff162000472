/*
 * Refreshes the round counter and the hearts from Game14 on each step and times the speaker's
 * reminder pop. It reads the game without changing it, and does nothing until jogo is set.
 */
#include "games/game14/Game14Placar.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game14/Apoio14.hpp"

namespace {
}  // namespace

void Game14Placar::Step(float dt) {
    if (!jogo) return;
    // Held at the last round: with 8 rounds, index 8 still reads 8/8.
    const int shown = std::min(jogo->index + 1, jogo->Rodadas());
    if (rodada) rodada->text = std::to_string(shown) + "/" + std::to_string(jogo->Rodadas());
    const int left = Game14::kErros - jogo->erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        // Compared as int because left drops below zero if erros passes kErros; compared unsigned,
        // it would leave the hearts full.
        const bool gasta = static_cast<int>(k) >= left;
        const char* emoji = gasta ? kVidaGasta : kVida;
        if (vidas[k]->emoji != emoji) {
            vidas[k]->emoji = emoji;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
    if (!ouvir || !Esperando()) {
        chamou_ = 0;
        return;
    }
    GetEngine().KeepStepping();
    chamou_ += dt;
    if (chamou_ < kChama) return;
    chamou_ = 0;
    Motion::Replay(*ouvir);
}

bool Game14Placar::Esperando() const {
    const bool coberta = jogo->FundoEspera && jogo->FundoEspera->Object().ActiveSelf();
    const bool frase = jogo->painelTexto && jogo->painelTexto->Object().ActiveSelf();
    return !coberta && !frase;
}
