/*
 * Refreshes `parar` before the base class steps, holding the ghost still while no controller is
 * found.
 */
#include "games/game07/Game7_MoverFantasma.hpp"

#include "engine/core/Engine.hpp"
#include "games/game07/Game7_Principal.hpp"

void Game7_MoverFantasma::PhysicsStep(float dt) {
    if (!jogo_) jogo_ = GetEngine().FindComponent<Game7_Principal>();
    parar = !jogo_ || jogo_->PararMovimentacao;
    MoverObjeto::PhysicsStep(dt);
}
