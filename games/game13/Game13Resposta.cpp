#include "games/game13/Game13Resposta.hpp"

#include <cmath>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "games/game13/Game13_Principal.hpp"

namespace {
constexpr Look::ButtonColors kRightColors{{0.72f, 0.95f, 0.70f, 1}, {0.45f, 0.84f, 0.50f, 1}, Look::kInk};
constexpr Look::ButtonColors kWrongColors{{1.00f, 0.62f, 0.62f, 1}, {0.93f, 0.36f, 0.40f, 1}, Look::kInk};

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 9;
constexpr float kShakesPerSecond = 9;
constexpr float kPi = 3.14159265f;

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
    tremor_ = -1;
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
    const bool certo = jogo->Acertos > acertos_;
    Paint(*botao, certo ? kRightColors : kWrongColors);
    Motion::Replay(*botao);
    if (selo) {
        selo->emoji = certo ? kCerto : kErrado;
        selo->Object().SetActive(true);
    }
    if (certo) {
        if (auto* orelha = jogo->Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somCerto);
        return;
    }
    tremendo_ = botao;
    tremor_ = 0;
    const std::string& certa = jogo->Atual().Resposta[0];
    for (const auto& outro : respostas) {
        const auto* label = outro ? Etiqueta(*outro) : nullptr;
        if (label && label->text == certa) Paint(*outro, kRightColors);
    }
}

void Game13Resposta::Step(float dt) {
    if (tremor_ < 0) return;
    GetEngine().KeepStepping();
    tremor_ += dt;
    const bool acabou = tremor_ >= kShakeSeconds;
    const float angle = kShakeDegrees * (1 - tremor_ / kShakeSeconds) * std::sin(2 * kPi * kShakesPerSecond * tremor_);
    if (tremendo_) tremendo_->transform.SetLocalEuler({0, 0, acabou ? 0 : angle});
    if (acabou) tremor_ = -1;
}
