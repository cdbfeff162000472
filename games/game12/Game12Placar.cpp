#include "games/game12/Game12Placar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"
#include "frame/MoverObjeto.hpp"
#include "games/game12/Game12Gaiola.hpp"

namespace {
enum Mark { kNone, kRight, kWrong };

constexpr Look::ButtonColors kRightColors{{0.72f, 0.95f, 0.70f, 1}, {0.45f, 0.84f, 0.50f, 1}, Look::kInk};
constexpr Look::ButtonColors kWrongColors{{1.00f, 0.62f, 0.62f, 1}, {0.93f, 0.36f, 0.40f, 1}, Look::kInk};
constexpr engine::Color kGasta{0.62f, 0.64f, 0.70f, 0.8f};

constexpr float kPi = 3.14159265f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 9;
constexpr float kShakesPerSecond = 9;
/// The flying bird rocks this far each way, this many times a second, as its wings beat.
constexpr float kAsaGraus = 12;
constexpr float kBatidas = 4;
}  // namespace

void Game12Placar::Marca(engine::SceneObject& botao, int mark) {
    auto* picture = botao.GetComponent<engine::Picture>();
    if (!picture) return;
    const Look::ButtonColors& colors = mark == kRight ? kRightColors : mark == kWrong ? kWrongColors : Look::kSunny;
    picture->color = colors.top;
    picture->colorBottom = colors.bottom;
}

void Game12Placar::Julgou(engine::SceneObject& botao) {
    if (!jogo || julgado_ || !jogo->Julgamento()) return;
    julgado_ = true;
    const bool certo = *jogo->Julgamento();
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

void Game12Placar::Step(float dt) {
    if (!jogo) return;
    Atualiza();
    const bool aberta = jogo->CanvasPergunta && jogo->CanvasPergunta->ActiveInHierarchy();
    if (aberta && !aberta_) Abriu();
    if (!aberta && aberta_) Fechou();
    aberta_ = aberta;
    Treme(dt);
    Voa(dt);
}

void Game12Placar::Abriu() {
    julgado_ = false;
    if (selo) selo->Object().SetActive(false);
    for (const auto& botao : jogo->BotoesResp) {
        if (!botao) continue;
        Marca(*botao, kNone);
        botao->transform.SetLocalEuler({0, 0, 0});
    }
    tremor_ = -1;
    if (engine::SceneObject* gaiola = jogo->GaiolaAtingida()) {
        Motion::Replay(*gaiola);
        if (const auto* aparencia = gaiola->GetComponent<Game12Gaiola>(); aparencia && figura)
            figura->emoji = aparencia->passaro;
    }
    if (auto* orelha = jogo->Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somAbre);
}

void Game12Placar::Fechou() {
    engine::SceneObject* gaiola = jogo->GaiolaAtingida();
    if (!gaiola || !gaiola->ActiveSelf()) return;
    // Answered wrong: the bird is still locked in, and its cage rattles.
    tremendo_ = gaiola;
    tremor_ = 0;
}

void Game12Placar::Treme(float dt) {
    if (tremor_ < 0) return;
    GetEngine().KeepStepping();
    tremor_ += dt;
    const float fading = std::max(0.0f, 1 - tremor_ / kShakeSeconds);
    const float angle = kShakeDegrees * fading * std::sin(2 * kPi * kShakesPerSecond * tremor_);
    if (tremendo_) tremendo_->transform.SetLocalEuler({0, 0, tremor_ < kShakeSeconds ? angle : 0});
    if (tremor_ >= kShakeSeconds) tremor_ = -1;
}

void Game12Placar::Voa(float dt) {
    engine::SceneObject* passaro = jogo->Passaro.get();
    const auto* voo = passaro ? passaro->GetComponent<MoverObjeto>() : nullptr;
    const bool voando = voo && passaro->ActiveSelf() && !voo->parar;
    engine::SceneObject* asa = passaro && !passaro->Children().empty() ? passaro->Children().front().get() : nullptr;
    if (voando) {
        asas_ += dt;
        if (asa) asa->transform.SetLocalEuler({0, 0, kAsaGraus * std::sin(2 * kPi * kBatidas * asas_)});
    } else if (voando_) {
        if (asa) asa->transform.SetLocalEuler({0, 0, 0});
        Pousou();
    }
    voando_ = voando;
}

void Game12Placar::Pousou() {
    engine::SceneObject* passaro = jogo->Passaro.get();
    if (!passaro) return;
    const auto* figuraVoo = passaro->GetComponentInChildren<engine::Picture>();
    passaro->SetActive(false);
    if (pousou_ >= pousados.size() || !pousados[pousou_]) return;
    engine::Picture& pousado = *pousados[pousou_++];
    if (figuraVoo) pousado.emoji = figuraVoo->emoji;
    pousado.Object().SetActive(true);
    if (auto* orelha = jogo->Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somPouso);
}

void Game12Placar::Atualiza() {
    if (!jogo) return;
    if (rodada) {
        const std::string text = std::to_string(std::min(jogo->Rodada, Game12_Principal::kGaiolas)) + "/" +
                                 std::to_string(Game12_Principal::kGaiolas);
        if (rodada->text != text) {
            rodada->text = text;
            Motion::Replay(rodada->Object());
        }
    }
    const int left = Game12_Principal::kErros - jogo->Erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        const bool gasta = static_cast<int>(k) >= left;
        if (vidas[k]->emoji != (gasta ? kVidaGasta : kVida)) {
            vidas[k]->emoji = gasta ? kVidaGasta : kVida;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? kGasta : engine::Color{};
    }
}
