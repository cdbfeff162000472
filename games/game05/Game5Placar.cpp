/*
 * Shows the state of the aquarium game without keeping score itself. OnEnable notes the right and
 * wrong counts as the panel opens; Julgou and OnDisable compare the present counts with those
 * notes to learn how the answer went. Atualiza redraws counter, hearts and ticks from the game's
 * current state at each step. Julgou must run after the game has judged the press, since it takes
 * the verdict from jogo.
 */
#include "games/game05/Game5Placar.hpp"

#include <algorithm>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game05/Game5Rule.hpp"

namespace {
enum Mark { kNone, kRight, kWrong };
}  // namespace

void Game5Placar::Marca(engine::SceneObject& botao, int mark) {
    auto* picture = botao.GetComponent<engine::Picture>();
    if (!picture) return;
    const Look::ButtonColors& colors = mark == kRight ? Look::kJudgedRight : mark == kWrong ? Look::kJudgedWrong : Look::kSunny;
    picture->color = colors.top;
    picture->colorBottom = colors.bottom;
}

void Game5Placar::Julgou(engine::SceneObject& botao) {
    // While podeClicar is still true no answer is being judged; julgado_ turns away further
    // presses until the panel opens again.
    if (!jogo || jogo->podeClicar || julgado_) return;
    julgado_ = true;
    const bool certo = jogo->Acertos > acertos_;
    Marca(botao, certo ? kRight : kWrong);
    Motion::Replay(botao);
    if (selo) {
        selo->emoji = certo ? kCerto : kErrado;
        selo->Object().SetActive(true);
    }
    if (certo) return;
    shake_.Start(botao);
}

void Game5Placar::OnEnable() {
    if (!jogo) return;
    julgado_ = false;
    acertos_ = jogo->Acertos;
    erros_ = jogo->Erros;
    // A negative id becomes a huge number in this cast and so fails the size test below.
    const auto id = static_cast<std::size_t>(jogo->idClicado);
    if (figura && id < jogo->Lista.size()) figura->emoji = jogo->Lista[id].Img;
    if (selo) selo->Object().SetActive(false);
    for (const auto& botao : respostas) {
        if (!botao) continue;
        Marca(*botao, kNone);
        botao->transform.SetLocalEuler({0, 0, 0});
    }
    shake_.Stop();
}

void Game5Placar::OnDisable() {
    if (!jogo) return;
    // A last refresh as the panel closes, so a change since the latest step does not wait for the
    // next opening.
    Atualiza();
    shake_.Stop();
    if (jogo->Erros > erros_) {
        // Hearts go out from the right: with 3 allowed and 1 wrong answer the index is 2, the last
        // heart. A count beyond the limit turns huge in the cast and is skipped by the size test.
        const auto spent = static_cast<std::size_t>(Game5_Principal::kErros - jogo->Erros);
        if (spent < vidas.size() && vidas[spent]) Motion::Replay(vidas[spent]->Object());
    }
    if (jogo->Acertos <= acertos_) return;
    const InfoGame5& q = jogo->Lista[static_cast<std::size_t>(jogo->idClicado)];
    for (const auto& chegou : {q.ObjPeixe, q.Caminho})
        if (chegou && chegou->ActiveSelf()) Motion::Replay(*chegou);
    // The panel is closing: the controller's player sounds it.
    if (auto* orelha = jogo->Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somPeixe);
}

void Game5Placar::Step(float dt) {
    Atualiza();
    shake_.Step(dt, GetEngine());
}

void Game5Placar::Atualiza() {
    if (!jogo) return;
    if (rodada)
        rodada->text = std::to_string(std::min(jogo->Acertos, Game5_Principal::kRodadas)) + "/" +
                       std::to_string(Game5_Principal::kRodadas);
    const int left = Game5_Principal::kErros - jogo->Erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        // With 2 answers left, hearts 0 and 1 stay whole and heart 2 is spent.
        const bool gasta = static_cast<int>(k) >= left;
        // This runs every step, so the pop is replayed only when the heart really changes;
        // otherwise it would restart without end.
        if (vidas[k]->emoji != (gasta ? kVidaGasta : kVida)) {
            vidas[k]->emoji = gasta ? kVidaGasta : kVida;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
    for (const auto& prateleira : prateleiras) {
        if (!prateleira) continue;
        for (const auto& botao : prateleira->Children()) {
            const auto* button = botao->GetComponent<engine::Button>();
            engine::SceneObject* certo = botao->FindChild("Certo");
            // The tick should be the opposite of interactable, so equal values mean it is out of
            // date; SetActive is called only then.
            if (button && certo && certo->ActiveSelf() == button->interactable) certo->SetActive(!button->interactable);
        }
    }
}
