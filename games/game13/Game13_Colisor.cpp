#include "games/game13/Game13_Colisor.hpp"

#include "engine/core/Engine.hpp"
#include "games/game13/Game13_Principal.hpp"

void Game13_Colisor::OnTriggerEnter(engine::SceneObject& other) {
    auto* principal = GetEngine().FindComponent<Game13_Principal>();
    if (!principal) return;
    if (Zumbi) {
        if (other.tag == "ColisorFinal") principal->ContaErroZumbi();
        return;
    }
    if (other.tag == "Zombie") principal->ColisaoZumbi();
    // Pots that ride off the conveyor would otherwise pile up out of sight for the rest of the game.
    else if (other.name == "Limite") Object().Destroy();
}
