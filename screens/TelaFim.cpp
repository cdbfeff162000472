/*
 * Shows one of two end screens by a shared flag and leads on to the score board or menu.
 */
#include "screens/TelaFim.hpp"

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

void TelaFim::OnCreate() {
    // With FIM true, entry 0 is on and 1 off; absent or null entries are skipped.
    for (std::size_t i = 0; i < 2 && i < Telas.size(); ++i)
        if (Telas[i]) Telas[i]->SetActive((i == 0) == Estaticos3D::FIM);
}

void TelaFim::ClicouScore() { GetEngine().LoadOnTop("Pontuacao"); }

void TelaFim::ClicouVoltar() {
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Main");
}
