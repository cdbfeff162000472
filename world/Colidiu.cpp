/*
 * Answers a hit with the "Batida" effect and, if a ControleGame is found on "Controle", an energy
 * charge of kDeducao.
 */
#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"
#include "world/ControleGame.hpp"

void Tessu::Estaticos::Colidiu() {
    engine::Engine& engine = engine::Engine::Get();
    engine.InstantiateTemplate("Batida");
    if (engine::SceneObject* controle = engine.Find("Controle"))
        if (auto* controller = controle->GetComponent<ControleGame>()) controller->ControlaEnergia(ControleGame::kDeducao);
}
