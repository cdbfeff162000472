/*
 * Carries out the shared actions on the static state: overlays come from engine templates,
 * positions go through the preference store under keys built from Logado, and a question travels
 * as two callbacks held in statics until the prompt's button runs one.
 */
#include "state/Estaticos3D.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "state/Pergunta.hpp"
#include "state/StoredKeys.hpp"

using engine::Engine;

void Estaticos3D::CarregaLoad() { Engine::Get().InstantiateTemplate("Load"); }

void Estaticos3D::CarregaVoltar() { Engine::Get().InstantiateTemplate("Voltar"); }

void Estaticos3D::GravaPos() {
    // The exact zero vector stands for no position; (0, 1, 0) differs in y and is stored.
    if (Ultima_Pos == glm::vec3(0, 0, 0)) return;  // no ride since the profile was entered
    auto& store = Engine::Get().Store();
    store.SetFloat(StoredKeys::X(Logado), Ultima_Pos.x);
    store.SetFloat(StoredKeys::Y(Logado), Ultima_Pos.y);
    store.SetFloat(StoredKeys::Z(Logado), Ultima_Pos.z);
}

glm::vec3 Estaticos3D::PegaPos() {
    const auto& store = Engine::Get().Store();
    return {store.GetFloat(StoredKeys::X(Logado)), store.GetFloat(StoredKeys::Y(Logado)), store.GetFloat(StoredKeys::Z(Logado))};
}

void Estaticos3D::Pergunta(const std::string& v, std::function<void()> deleteSim, std::function<void()> nao) {
    // Both callbacks are in place before the prompt exists, and stay stored even when no prompt
    // comes back.
    RespSim = std::move(deleteSim);
    RespNao = std::move(nao);
    engine::SceneObject* prompt = Engine::Get().InstantiateTemplate("Pergunta");
    if (!prompt) return;
    // The leading `::` reaches the class; plain Pergunta would name this member function here.
    if (auto* component = prompt->GetComponent<::Pergunta>(); component && component->txtPergunta)
        component->txtPergunta->text = v;
}

void Estaticos3D::FinalizaDidatico(int v) {
    CarregaLoad();
    PONTOS = v;
    Engine::Get().Load("Score");
}

void Estaticos3D::Reset() {
    COM3D = "S";
    Logado.clear();
    Loja = GameAtual = PONTOS = 0;
    Ultima_Pos = {0, 0, 0};
    SOMPAUSADO = FIM = Tacando = Pausa = chamandoDid = false;
    Game4_Colidiu = {};
    Aluno = "Tessu";
    GRANA = IDIOMA = 0;
    // Dropping the callbacks also frees whatever they captured.
    RespSim = RespNao = nullptr;
    eixoX = eixoY = eixoX2 = eixoY2 = 0;
    Tessu::Estaticos::Nivel = 0;
    Tessu::Estaticos::PAUSADO = false;
}
