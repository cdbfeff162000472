/*
 * Sets FIM true before loading "Fim"; ControleGame sets it false when energy runs out.
 */
#include "world/Assassino.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

void Assassino::OnContact(engine::SceneObject& other) {
    if (other.tag != "Player") return;
    Estaticos3D::FIM = true;
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Fim");
}
