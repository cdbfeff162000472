/*
 * Keeps the answer ball entered last as the shared choice that the cue reads for its shot.
 */
#include "games/game04/Game4_Bola.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

void Game4_Bola::OnTriggerEnter(engine::SceneObject& other) {
    GetEngine().log.Debug("Colidiu Com " + Object().name + " - " + other.name);
    Estaticos3D::Game4_Colidiu = &Object();
}

void Game4_Bola::OnTriggerExit(engine::SceneObject&) {
    // Balls part while a shot runs, and its target must outlast that.
    if (Estaticos3D::Tacando) return;
    if (Estaticos3D::Game4_Colidiu.get() == &Object()) Estaticos3D::Game4_Colidiu = {};
}
