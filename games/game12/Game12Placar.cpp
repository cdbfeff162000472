/*
 * Polls the game each step and shows what changed: Step refreshes the counters, then compares the
 * question panel and the bird's flight with what it saw a step earlier, and reacts to the
 * difference. Judgements come by a direct call instead, through Julgou. One shake_ serves both the
 * wrong button and the rattling cage, so opening a question stops it.
 */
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

constexpr float kPi = 3.14159265f;
/// The flying bird rocks this far each way, this many times a second, as its wings beat.
constexpr float kAsaGraus = 12;
constexpr float kBatidas = 4;
}  // namespace

void Game12Placar::Marca(engine::SceneObject& botao, int mark) {
    auto* picture = botao.GetComponent<engine::Picture>();
    if (!picture) return;
    const Look::ButtonColors& colors = mark == kRight ? Look::kJudgedRight : mark == kWrong ? Look::kJudgedWrong : Look::kSunny;
    picture->color = colors.top;
    picture->colorBottom = colors.bottom;
}

void Game12Placar::Julgou(engine::SceneObject& botao) {
    // Julgamento() has nothing to give until the controller has judged the press, so this must run
    // after TestarAcerto. julgado_ lets one press per question be marked; Abriu clears it.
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
    shake_.Start(botao);
}

void Game12Placar::Step(float dt) {
    if (!jogo) return;
    Atualiza();
    const bool aberta = jogo->CanvasPergunta && jogo->CanvasPergunta->ActiveInHierarchy();
    // aberta_ still holds the last step's state here, so each opening or closing is handled once.
    if (aberta && !aberta_) Abriu();
    if (!aberta && aberta_) Fechou();
    aberta_ = aberta;
    shake_.Step(dt, GetEngine());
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
    shake_.Stop();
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
    shake_.Start(*gaiola);
}

void Game12Placar::Voa(float dt) {
    engine::SceneObject* passaro = jogo->Passaro.get();
    const auto* voo = passaro ? passaro->GetComponent<MoverObjeto>() : nullptr;
    // The first step on which this turns false after a flight counts as the landing, whether the
    // mover stopped or the bird was hidden.
    const bool voando = voo && passaro->ActiveSelf() && !voo->parar;
    // The first child is rocked instead of the bird itself, which the mover carries.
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
    // With no perch left the bird just hides, without a sound.
    if (pousou_ >= pousados.size() || !pousados[pousou_]) return;
    engine::Picture& pousado = *pousados[pousou_++];
    if (figuraVoo) pousado.emoji = figuraVoo->emoji;
    pousado.Object().SetActive(true);
    if (auto* orelha = jogo->Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somPouso);
}

void Game12Placar::Atualiza() {
    if (!jogo) return;
    if (rodada) {
        // The cap keeps the text at "9/9" if Rodada runs past the last cage.
        const std::string text = std::to_string(std::min(jogo->Rodada, Game12_Principal::kGaiolas)) + "/" +
                                 std::to_string(Game12_Principal::kGaiolas);
        if (rodada->text != text) {
            rodada->text = text;
            Motion::Replay(rodada->Object());
        }
    }
    // Hearts are spent from the right: with 3 errors allowed and 1 made, left is 2, so hearts 0
    // and 1 stay full and heart 2 is spent.
    const int left = Game12_Principal::kErros - jogo->Erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        const bool gasta = static_cast<int>(k) >= left;
        if (vidas[k]->emoji != (gasta ? kVidaGasta : kVida)) {
            vidas[k]->emoji = gasta ? kVidaGasta : kVida;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
}
