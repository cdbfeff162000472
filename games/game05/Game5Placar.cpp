#include "games/game05/Game5Placar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game05/Game5Rule.hpp"

namespace {
enum Mark { kNone, kRight, kWrong };

constexpr Look::ButtonColors kRightColors{{0.72f, 0.95f, 0.70f, 1}, {0.45f, 0.84f, 0.50f, 1}, Look::kInk};
constexpr Look::ButtonColors kWrongColors{{1.00f, 0.62f, 0.62f, 1}, {0.93f, 0.36f, 0.40f, 1}, Look::kInk};
constexpr engine::Color kGasta{0.62f, 0.64f, 0.70f, 0.8f};

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 9;
constexpr float kShakesPerSecond = 9;
constexpr float kPi = 3.14159265f;
}  // namespace

void Game5Placar::Marca(engine::SceneObject& botao, int mark) {
    auto* picture = botao.GetComponent<engine::Picture>();
    if (!picture) return;
    const Look::ButtonColors& colors = mark == kRight ? kRightColors : mark == kWrong ? kWrongColors : Look::kSunny;
    picture->color = colors.top;
    picture->colorBottom = colors.bottom;
}

void Game5Placar::Julgou(engine::SceneObject& botao) {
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
    tremendo_ = &botao;
    tremor_ = 0;
}

void Game5Placar::OnEnable() {
    if (!jogo) return;
    julgado_ = false;
    acertos_ = jogo->Acertos;
    erros_ = jogo->Erros;
    const auto id = static_cast<std::size_t>(jogo->idClicado);
    if (figura && id < jogo->Lista.size()) figura->emoji = jogo->Lista[id].Img;
    if (selo) selo->Object().SetActive(false);
    for (const auto& botao : respostas) {
        if (!botao) continue;
        Marca(*botao, kNone);
        botao->transform.SetLocalEuler({0, 0, 0});
    }
    tremor_ = -1;
}

void Game5Placar::OnDisable() {
    if (!jogo) return;
    Atualiza();
    if (tremendo_) tremendo_->transform.SetLocalEuler({0, 0, 0});
    tremor_ = -1;
    if (jogo->Erros > erros_) {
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
    if (tremor_ < 0) return;
    GetEngine().KeepStepping();
    tremor_ += dt;
    const float fading = std::max(0.0f, 1 - tremor_ / kShakeSeconds);
    const float angle = kShakeDegrees * fading * std::sin(2 * kPi * kShakesPerSecond * tremor_);
    if (tremendo_) tremendo_->transform.SetLocalEuler({0, 0, tremor_ < kShakeSeconds ? angle : 0});
    if (tremor_ >= kShakeSeconds) tremor_ = -1;
}

void Game5Placar::Atualiza() {
    if (!jogo) return;
    if (rodada)
        rodada->text = std::to_string(std::min(jogo->Acertos, Game5_Principal::kRodadas)) + "/" +
                       std::to_string(Game5_Principal::kRodadas);
    const int left = Game5_Principal::kErros - jogo->Erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        const bool gasta = static_cast<int>(k) >= left;
        if (vidas[k]->emoji != (gasta ? kVidaGasta : kVida)) {
            vidas[k]->emoji = gasta ? kVidaGasta : kVida;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? kGasta : engine::Color{};
    }
    for (const auto& prateleira : prateleiras) {
        if (!prateleira) continue;
        for (const auto& botao : prateleira->Children()) {
            const auto* button = botao->GetComponent<engine::Button>();
            engine::SceneObject* certo = botao->FindChild("Certo");
            if (button && certo && certo->ActiveSelf() == button->interactable) certo->SetActive(!button->interactable);
        }
    }
}
