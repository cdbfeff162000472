#include "state/Pergunta.hpp"

#include "engine/core/SceneObject.hpp"
#include "state/Estaticos3D.hpp"

namespace {
const char* const kYes[] = {"Yes", "Sim", "Sí"};
const char* const kNo[] = {"No", "Não", "No"};
}  // namespace

void Pergunta::OnCreate() {
    const int language = Estaticos3D::IDIOMA >= 0 && Estaticos3D::IDIOMA < 3 ? Estaticos3D::IDIOMA : 0;
    if (txtSim) txtSim->text = kYes[language];
    if (txtNao) txtNao->text = kNo[language];
}

void Pergunta::Clicou(bool Sim) {
    // Copies: a callback may open another prompt, which replaces the stored pair.
    const auto answer = Sim ? Estaticos3D::RespSim : Estaticos3D::RespNao;
    if (answer) answer();
    Object().Destroy();
}
