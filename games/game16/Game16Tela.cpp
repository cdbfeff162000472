/*
 * Works out one TV's look from a few flags and a shake clock. Acende, Falando, Certo and Errado
 * change that state and call Pinta, which picks the colours afresh. Errado starts the clock, Step
 * advances it and sets the TV upright again, and Certo cuts it short.
 */
#include "games/game16/Game16Tela.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
constexpr Look::ButtonColors kDesligada{{0.20f, 0.26f, 0.38f, 1}, {0.09f, 0.12f, 0.20f, 1}, Look::kWhite};
constexpr Look::ButtonColors kFalando{{1.00f, 1.00f, 0.94f, 1}, {1.00f, 0.88f, 0.52f, 1}, Look::kInk};
constexpr Look::ButtonColors kAcesa{{1.00f, 1.00f, 1.00f, 1}, {0.86f, 0.94f, 1.00f, 1}, Look::kInk};
constexpr Look::ButtonColors kResolvida{{1.00f, 1.00f, 1.00f, 1}, {0.80f, 0.95f, 0.78f, 1}, Look::kInk};
constexpr Look::ButtonColors kErrada{{1.00f, 0.62f, 0.62f, 1}, {0.90f, 0.32f, 0.38f, 1}, Look::kInk};

constexpr float kTremorGraus = 7;
constexpr float kTremoresPorSegundo = 9;
constexpr float kPi = 3.14159265f;

void Pintura(engine::Picture& picture, const Look::ButtonColors& colors) {
    picture.color = colors.top;
    picture.colorBottom = colors.bottom;
}
}  // namespace

void Game16Tela::OnCreate() { Pinta(); }

void Game16Tela::Acende(bool aceso) {
    if (aceso == aceso_) return;
    aceso_ = aceso;
    Pinta();
}

void Game16Tela::Falando(bool falando) {
    if (falando == falando_) return;
    falando_ = falando;
    // The speaker replays its motion both when a recording starts and when it ends; a solved
    // screen no longer shows one.
    if (som && !resolvida_) Motion::Replay(*som);
    Pinta();
}

void Game16Tela::Certo() {
    resolvida_ = true;
    // Stops a shake in progress; the next line undoes the tilt it left.
    tremor_ = -1;
    Object().transform.SetLocalEuler({0, 0, 0});
    if (som) som->SetActive(false);
    if (errado) errado->SetActive(false);
    if (imagem) imagem->Object().SetActive(true);
    if (pessoa) pessoa->Object().SetActive(true);
    if (legenda) {
        legenda->text = palavra;
        legenda->Object().SetActive(true);
    }
    if (certo) certo->SetActive(true);
    if (tela) Motion::Replay(tela->Object());
    Pinta();
}

void Game16Tela::Errado() {
    tremor_ = 0;
    if (som) som->SetActive(false);
    if (errado) {
        errado->SetActive(true);
        Motion::Replay(*errado);
    }
    GetEngine().KeepStepping();
    Pinta();
}

void Game16Tela::Pinta() {
    if (tela) {
        // The first match wins: a shaking screen stays red even while a picture is held over it or
        // its recording plays.
        const bool tremendo = tremor_ >= 0;
        Pintura(*tela, tremendo   ? kErrada
                       : resolvida_ ? kResolvida
                       : aceso_     ? kAcesa
                       : falando_   ? kFalando
                                    : kDesligada);
    }
    // The set's glow depends on aceso_ alone, so it shows on a solved or shaking TV too.
    if (corpo) {
        corpo->color = aceso_ ? Look::kSunny.top : cor;
        corpo->colorBottom = aceso_ ? Look::kSunny.bottom : corFundo;
    }
}

void Game16Tela::Step(float dt) {
    if (tremor_ < 0) return;
    GetEngine().KeepStepping();
    tremor_ += dt;
    if (tremor_ >= kTremor) {
        tremor_ = -1;
        Object().transform.SetLocalEuler({0, 0, 0});
        if (errado) errado->SetActive(false);
        // The speaker gives way to the cross during the shake and returns only on an unsolved TV.
        if (som) som->SetActive(!resolvida_);
        Pinta();
        return;
    }
    // The swing dies away: at 0.25 s of the 0.5 s, fading is 0.5 and the tilt stays within 3.5
    // degrees instead of 7.
    const float fading = 1 - tremor_ / kTremor;
    Object().transform.SetLocalEuler({0, 0, kTremorGraus * fading * std::sin(2 * kPi * kTremoresPorSegundo * tremor_)});
}
