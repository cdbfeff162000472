/*
 * Each step works out one number, how far the pouch is drawn back, and places the band again if it
 * changed. After a shot the number follows a damped swing for kEstalo seconds; otherwise it eases
 * towards the finger's pull or back to rest.
 */
#include "games/game12/Game12Elastico.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "games/game12/Game12_Principal.hpp"

namespace {
constexpr float kPi = 3.14159265f;
/// Swings a second while it snaps, and how fast they die away.
constexpr float kVaiVem = 5;
constexpr float kAmortece = 9;
/// How fast the pouch follows a finger going down or lifting without a shot (a share of the way each second).
constexpr float kSegue = 14;
}  // namespace

void Game12Elastico::Step(float dt) {
    if (!ponteiro_) ponteiro_ = GetEngine().FindComponent<engine::PointerDispatcher>();
    const bool pronto = jogo && !jogo->bloquearTiro;
    // A shot is seen as bloquearTiro going from clear to set. bloqueado_ starts true, so a game
    // that begins blocked makes no snap.
    if (jogo && jogo->bloquearTiro && !bloqueado_) {
        soltoDe_ = puxado_;
        estalo_ = 0;
        if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somTiro);
    }
    bloqueado_ = !pronto;
    if (pedra && pedra->ActiveSelf() != pronto) pedra->SetActive(pronto);
    if (pontilhado && pontilhado->ActiveSelf() != pronto) pontilhado->SetActive(pronto);

    const float antes = puxado_;
    if (estalo_ >= 0) {
        estalo_ += dt;
        // From a pull of 100, after 0.1 s the cosine is -1 and the decay about 0.41, so the pouch
        // is some 41 units past its rest.
        puxado_ = soltoDe_ * std::cos(2 * kPi * kVaiVem * estalo_) * std::exp(-kAmortece * estalo_);
        if (estalo_ >= kEstalo) {
            estalo_ = -1;
            puxado_ = 0;
        }
    } else {
        const float alvo = pronto && ponteiro_ && ponteiro_->Held() ? puxao : 0;
        // The share is capped at 1 so that a long step cannot overshoot; the last half unit is
        // jumped, so that the easing ends.
        puxado_ += (alvo - puxado_) * std::min(1.0f, dt * kSegue);
        if (std::fabs(alvo - puxado_) < 0.5f) puxado_ = alvo;
    }
    if (puxado_ == antes) return;
    GetEngine().KeepStepping();
    Coloca();
}

void Game12Elastico::Coloca() {
    const glm::vec2 centro = repouso - glm::vec2{0, puxado_};
    if (bolsa) bolsa->SetLocalPosition({centro, 0});
    for (std::size_t lado = 0; lado < tiras.size(); ++lado) {
        if (!tiras[lado]) continue;
        const glm::vec2 ponta = pontas[lado];
        const glm::vec2 encontro = centro + glm::vec2{lado == 0 ? -meiaBolsa : meiaBolsa, 0};
        const glm::vec2 d = encontro - ponta;
        engine::SceneObject& tira = *tiras[lado];
        tira.SetLocalPosition({(ponta + encontro) * 0.5f, 0});
        // Half a thickness reaches past each end of the strip.
        if (tira.rect) tira.rect->sizeDelta = {glm::length(d) + espessura, espessura};
        tira.transform.SetLocalEuler({0, 0, glm::degrees(std::atan2(d.y, d.x))});
    }
}
