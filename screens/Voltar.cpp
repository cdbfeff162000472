#include "screens/Voltar.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

void Voltar::Volta() {
    std::string next = "Games";
    if (Estaticos3D::COM3D == "S") {
        Estaticos3D::Pausa = false;
        next = "Game";
    }
    Estaticos3D::CarregaLoad();
    GetEngine().Load(next);
}
