/*
 * Animates the zombie's picture with timers in which -1 means idle and any other value is the
 * seconds since the effect began. The public methods set timers, colours and pose, and Step plays
 * them. The pink flash runs alongside everything else, a fall overrides hop and waddle, and the
 * waddle stops while the controller's Parar is set.
 */
#include "games/game13/Game13Zumbi.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "games/game13/Game13_Principal.hpp"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kPassosPorSegundo = 1.6f;
constexpr float kGrausAndando = 6;
constexpr float kGrausCaido = -88;  // on its back: it walks to the left
constexpr float kSegundosPulo = 0.4f;
constexpr float kAlturaPulo = 40;

/// Out-bounce easing from 0 to 1: the body hits the ground and bounces twice.
float Quica(float p) {
    // Since 7.5625 is 2.75 squared, this piece reaches 1 at p = 1 / 2.75. The later pieces dip to
    // 0.75, 0.9375 and 0.984375 and return to 1.
    if (p < 1 / 2.75f) return 7.5625f * p * p;
    if (p < 2 / 2.75f) {
        p -= 1.5f / 2.75f;
        return 7.5625f * p * p + 0.75f;
    }
    if (p < 2.5f / 2.75f) {
        p -= 2.25f / 2.75f;
        return 7.5625f * p * p + 0.9375f;
    }
    p -= 2.625f / 2.75f;
    return 7.5625f * p * p + 0.984375f;
}
}  // namespace

void Game13Zumbi::Ferido() {
    if (!imagem) return;
    cor_ = imagem->color;
    rosa_ = 0;
    imagem->color = {kRosa.r, kRosa.g, kRosa.b, cor_.a};
    Pips();
}

void Game13Zumbi::Cai() {
    caido_ = 0;
    pulo_ = -1;
}

void Game13Zumbi::Levanta() {
    caido_ = -1;
    rosa_ = -1;
    pulo_ = -1;
    if (imagem) {
        imagem->Object().transform.SetLocalEuler({0, 0, 0});
        if (imagem->Object().rect) imagem->Object().rect->anchoredPosition = {0, 0};
    }
    Pips();
}

void Game13Zumbi::Cocegas() {
    if (Caido() || pulo_ >= 0) return;
    pulo_ = 0;
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(somCocegas);
}

void Game13Zumbi::Pips() {
    const int dano = jogo ? jogo->Dano() : 0;
    // With a damage of 2, pips 0 and 1 turn pink and the rest stay green.
    for (std::size_t k = 0; k < vidas.size(); ++k)
        if (vidas[k]) vidas[k]->color = static_cast<int>(k) < dano ? kRosa : kVida;
}

void Game13Zumbi::Step(float dt) {
    if (!imagem || !jogo) return;
    engine::SceneObject& figura = imagem->Object();
    if (rosa_ >= 0) {
        GetEngine().KeepStepping();
        rosa_ += dt;
        if (rosa_ >= kSegundosRosa) {
            rosa_ = -1;
            imagem->color = cor_;
        }
    }
    if (caido_ >= 0) {
        // The timer stops at its limit and is not reset, so Caido stays true and the zombie lies
        // there until Levanta.
        caido_ = std::min(caido_ + dt, kSegundosQueda);
        if (caido_ < kSegundosQueda) GetEngine().KeepStepping();
        figura.transform.SetLocalEuler({0, 0, kGrausCaido * Quica(caido_ / kSegundosQueda)});
        return;
    }
    float salto = 0;
    if (pulo_ >= 0) {
        GetEngine().KeepStepping();
        pulo_ += dt;
        // Half a sine wave: the hop peaks at 40 units after 0.2 s.
        if (pulo_ >= kSegundosPulo) pulo_ = -1;
        else salto = kAlturaPulo * std::sin(kPi * pulo_ / kSegundosPulo);
    }
    if (figura.rect) figura.rect->anchoredPosition.y = salto;
    if (jogo->Parar) return;
    andando_ += dt;
    figura.transform.SetLocalEuler({0, 0, kGrausAndando * std::sin(2 * kPi * kPassosPorSegundo * andando_)});
}
