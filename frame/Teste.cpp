/*
 * A routine that waits, then ends the game with a random score.
 */
#include "frame/Teste.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

engine::Routine Teste::Vai() {
    co_await engine::Wait{2};
    Estaticos3D::FinalizaDidatico(GetEngine().random.Range(7, 10));
}
