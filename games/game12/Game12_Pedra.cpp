/*
 * Turns a stone's trigger contact into one call on the controller, then destroys the stone.
 */
#include "games/game12/Game12_Pedra.hpp"

#include "engine/core/Engine.hpp"
#include "games/game12/Game12_Principal.hpp"

void Game12_Pedra::OnCreate() { jogo_ = GetEngine().FindComponent<Game12_Principal>(); }

void Game12_Pedra::Step(float) { GetEngine().KeepStepping(); }

void Game12_Pedra::OnTriggerEnter(engine::SceneObject& other) {
    if (other.tag == "Colisor") {
        if (jogo_) jogo_->ColisaoGaiola(other);
    } else if (other.tag == "ColisorFinal") {
        if (jogo_) jogo_->AtivaAlvo();
    } else {
        // Leaves before the Destroy below, so an area with another tag does not end the flight.
        return;
    }
    Object().Destroy();
}
