#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

/// The yes/no prompt on the root of the resource template "Pergunta". Its buttons call
/// Clicou(true) ("yes") and Clicou(false) ("no"), which run the callbacks stored by the last
/// Estaticos3D::Pergunta and then destroy the prompt.
class Pergunta : public engine::ComponentOf<Pergunta> {
public:
    engine::Ref<engine::TextLabel> txtPergunta;
    engine::Ref<engine::TextLabel> txtSim;
    engine::Ref<engine::TextLabel> txtNao;

    void OnCreate() override;
    void Clicou(bool Sim);
    void RemapRefs(const engine::CloneMap& map) override {
        txtPergunta = map.Map(txtPergunta);
        txtSim = map.Map(txtSim);
        txtNao = map.Map(txtNao);
    }
};
