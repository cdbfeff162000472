#include "games/game07/Game7Painel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
enum Mark { kNone, kRight, kWrong };

constexpr Look::ButtonColors kRightColors{{0.72f, 0.95f, 0.70f, 1}, {0.45f, 0.84f, 0.50f, 1}, Look::kInk};
constexpr Look::ButtonColors kWrongColors{{1.00f, 0.62f, 0.62f, 1}, {0.93f, 0.36f, 0.40f, 1}, Look::kInk};

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 9;
constexpr float kShakesPerSecond = 9;
constexpr float kPi = 3.14159265f;
}  // namespace

void Game7Painel::Pinta(engine::SceneObject& botao, int mark) {
    auto* picture = botao.GetComponent<engine::Picture>();
    if (!picture) return;
    const Look::ButtonColors& colors = mark == kRight ? kRightColors : mark == kWrong ? kWrongColors : Look::kSunny;
    picture->color = colors.top;
    picture->colorBottom = colors.bottom;
}

void Game7Painel::Julgou(engine::SceneObject& botao) {
    if (!jogo || !jogo->bloqueiaClique || julgado_) return;
    julgado_ = true;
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
    tremendo_ = &botao;
    tremor_ = 0;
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
    tremor_ = -1;
}

void Game7Painel::OnDisable() {
    if (tremendo_) tremendo_->transform.SetLocalEuler({0, 0, 0});
    tremor_ = -1;
}

void Game7Painel::Step(float dt) {
    if (tremor_ < 0) return;
    GetEngine().KeepStepping();
    tremor_ += dt;
    const float fading = std::max(0.0f, 1 - tremor_ / kShakeSeconds);
    const float angle = kShakeDegrees * fading * std::sin(2 * kPi * kShakesPerSecond * tremor_);
    if (tremendo_) tremendo_->transform.SetLocalEuler({0, 0, tremor_ < kShakeSeconds ? angle : 0});
    if (tremor_ >= kShakeSeconds) tremor_ = -1;
}
