/*
 * Switches the aim dots with the pointer's hold; they take only the target's alpha and keep their
 * own colour.
 */
#include "games/game02/Game2Mira.hpp"

#include "engine/core/Engine.hpp"

void Game2Mira::Step(float) {
    if (!dedo_) dedo_ = GetEngine().FindComponent<engine::PointerDispatcher>();
    const bool mirando = dedo_ && dedo_->Held();
    for (const auto& ponto : pontos) {
        if (!ponto) continue;
        ponto->enabled = mirando;
        if (alvo) ponto->color.a = alvo->color.a;
    }
}
