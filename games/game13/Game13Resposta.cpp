/*
 * Shows the verdict on a pressed answer by comparing the controller's count of right answers with
 * the one stored when the panel was enabled. Julgou therefore has to run after the controller has
 * tested the answer. One judgement is made per opening; OnEnable clears it, along with the
 * colours, the rotation and any running shake.
 */
#include "games/game13/Game13Resposta.hpp"


#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game13/Game13_Principal.hpp"

namespace {
void Paint(engine::SceneObject& botao, const Look::ButtonColors& colors) {
    auto* picture = botao.GetComponent<engine::Picture>();
    if (!picture) return;
    picture->color = colors.top;
    picture->colorBottom = colors.bottom;
}

const engine::TextLabel* Etiqueta(const engine::SceneObject& botao) {
    return botao.GetComponentInChildren<engine::TextLabel>();
}
}  // namespace

void Game13Resposta::OnEnable() {
    julgado_ = false;
    acertos_ = jogo ? jogo->Acertos : 0;
    shake_.Stop();
    if (selo) selo->Object().SetActive(false);
    for (const auto& botao : respostas) {
        if (!botao) continue;
        Paint(*botao, Look::kSunny);
        botao->transform.SetLocalEuler({0, 0, 0});
    }
}

void Game13Resposta::Julgou(int id) {
    if (!jogo || jogo->PodeClicar() || julgado_ || id < 0 || id >= static_cast<int>(respostas.size())) return;
    julgado_ = true;
    engine::SceneObject* botao = respostas[static_cast<std::size_t>(id)].get();
    if (!botao) return;
    // With 2 stored at the opening, a count of 3 now means right, and a count still at 2 means
    // wrong.
    const bool certo = jogo->Acertos > acertos_;
    Paint(*botao, certo ? Look::kJudgedRight : Look::kJudgedWrong);
    Motion::Replay(*botao);
    if (selo) {
        selo->emoji = certo ? kCerto : kErrado;
        selo->Object().SetActive(true);
    }
    if (certo) {
        if (auto* orelha = jogo->Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somCerto);
        return;
    }
    shake_.Start(*botao);
    // Entry 0 is the right answer, and its button is found by label text, not by position.
    const std::string& certa = jogo->Atual().Resposta[0];
    for (const auto& outro : respostas) {
        const auto* label = outro ? Etiqueta(*outro) : nullptr;
        if (label && label->text == certa) Paint(*outro, Look::kJudgedRight);
    }
}

void Game13Resposta::Step(float dt) {
    shake_.Step(dt, GetEngine());
}
