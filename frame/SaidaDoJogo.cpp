/*
 * Chooses the scene to return to from COM3D and calls up the loading overlay before asking the
 * engine for that scene.
 */
#include "frame/SaidaDoJogo.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

void SaidaDoJogo() {
    std::string next = "Games";
    if (Estaticos3D::COM3D == "S") {
        Estaticos3D::Pausa = false;
        next = "Game";
    }
    Estaticos3D::CarregaLoad();
    engine::Engine::Get().Load(next);
}
