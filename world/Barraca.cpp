/*
 * Passes trigger events on to the ControleGame found on "Controle", opening or hiding its access
 * panel.
 */
#include "world/Barraca.hpp"

#include "engine/core/Engine.hpp"
#include "world/ControleGame.hpp"

namespace {
// Looked up afresh at each event; null, and the event does nothing, when either is absent.
ControleGame* Controle(const engine::Component& from) {
    engine::SceneObject* controle = from.Find("Controle");
    return controle ? controle->GetComponent<ControleGame>() : nullptr;
}
}  // namespace

void Barraca::OnTriggerEnter(engine::SceneObject& other) {
    if (other.tag != "Player") return;
    if (ControleGame* controle = Controle(*this)) controle->AbreLoja(TpoLoja);
}

void Barraca::OnTriggerExit(engine::SceneObject&) {
    if (ControleGame* controle = Controle(*this)) controle->FechaLoja();
}
