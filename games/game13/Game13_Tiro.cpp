/*
 * Reports what a flying shot runs into to the game's controller, looked up at each contact, and
 * then removes the shot; objects with other tags are ignored.
 */
#include "games/game13/Game13_Tiro.hpp"

#include "engine/core/Engine.hpp"
#include "games/game13/Game13_Principal.hpp"

void Game13_Tiro::OnTriggerEnter(engine::SceneObject& other) {
    auto* principal = GetEngine().FindComponent<Game13_Principal>();
    if (!principal) return;
    if (other.tag == "Colisor") {
        // Must be set before ColisaoPote, which reads the pot from it.
        principal->ObjColidido = &other;
        principal->ColisaoPote();
        Object().Destroy();
    } else if (other.tag == "ColisorFinal") {
        principal->HailitaTiro();
        Object().Destroy();
    }
}
