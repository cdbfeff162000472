/*
 * Shows the judgement of an answer on the question panel. OnEnable notes the score and clears the
 * last judgement; Julgou then compares the score with that note, so the controller must have
 * judged the press first. Step drives the shake that a wrong answer starts.
 */
#include "games/game07/Game7Painel.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
enum Mark { kNone, kRight, kWrong };
}  // namespace

void Game7Painel::Pinta(engine::SceneObject& botao, int mark) {
    auto* picture = botao.GetComponent<engine::Picture>();
    if (!picture) return;
    const Look::ButtonColors& colors = mark == kRight ? Look::kJudgedRight : mark == kWrong ? Look::kJudgedWrong : Look::kSunny;
    picture->color = colors.top;
    picture->colorBottom = colors.bottom;
}

void Game7Painel::Julgou(engine::SceneObject& botao) {
    // Without bloqueiaClique no answer is being judged; julgado_ drops later presses until the
    // panel opens again.
    if (!jogo || !jogo->bloqueiaClique || julgado_) return;
    julgado_ = true;
    // With 3 right answers noted at opening, 4 now means right and 3 means wrong.
    const bool certo = jogo->Acertos > acertos_;
    Pinta(botao, certo ? kRight : kWrong);
    Motion::Replay(botao);
    if (selo) {
        selo->emoji = certo ? kCerto : kErrado;
        selo->Object().SetActive(true);
    }
    if (certo) {
        if (figura) Motion::Replay(*figura);
        return;
    }
    shake_.Start(botao);
}

void Game7Painel::OnEnable() {
    julgado_ = false;
    acertos_ = jogo ? jogo->Acertos : 0;
    if (selo) selo->Object().SetActive(false);
    for (const auto& botao : respostas) {
        if (!botao) continue;
        Pinta(*botao, kNone);
        botao->transform.SetLocalEuler({0, 0, 0});
    }
    shake_.Stop();
}

void Game7Painel::OnDisable() {
    shake_.Stop();
}

void Game7Painel::Step(float dt) {
    shake_.Step(dt, GetEngine());
}
