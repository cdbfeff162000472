/*
 * Hands a finished mini-game's points to Estaticos3D after a short wait, and keeps the latest drop
 * in a static pair that controllers share.
 */
#include "frame/DidaticosPrincipal.hpp"

#include "state/Estaticos3D.hpp"

void DidaticosPrincipal::AcabouJogo(int pontos) { StartRoutine(Finaliza(pontos)); }

engine::Routine DidaticosPrincipal::Finaliza(int pontos) {
    co_await engine::Wait{2};
    Estaticos3D::FinalizaDidatico(pontos);
}

void DidaticosPrincipal::Colidiu(engine::SceneObject* Colisor, engine::SceneObject* Objeto) {
    ColisorAndObjeto = {engine::Ref<engine::SceneObject>(Colisor), engine::Ref<engine::SceneObject>(Objeto)};
}
