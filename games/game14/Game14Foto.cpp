#include "games/game14/Game14Foto.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
constexpr Look::ButtonColors kMoldura{Look::kWhite, {0.93f, 0.96f, 1.00f, 1}, Look::kInk};
constexpr Look::ButtonColors kCerta{{0.72f, 0.95f, 0.70f, 1}, {0.45f, 0.84f, 0.50f, 1}, Look::kInk};
constexpr Look::ButtonColors kErrada{{1.00f, 0.62f, 0.62f, 1}, {0.93f, 0.36f, 0.40f, 1}, Look::kInk};
constexpr float kAlvoEscala = 1.06f;
constexpr float kShakeDegrees = 8;
constexpr float kShakesPerSecond = 9;
constexpr float kPi = 3.14159265f;
}  // namespace

Game14Foto::Marca Game14Foto::Atual() const {
    if (!jogo) return Marca::Nenhuma;
    const engine::SceneObject* julgada = jogo->Julgada().get();
    if (julgada == &Object()) return Object().name == Game14::kCerta ? Marca::Certa : Marca::Errada;
    if (julgada && julgada->name != Game14::kCerta && Object().name == Game14::kCerta) return Marca::Mostrada;
    if (apoio && apoio->Arrastando() && apoio->colisao.get() == &Object()) return Marca::Alvo;
    return Marca::Nenhuma;
}

void Game14Foto::Step(float dt) {
    if (figura && figura->emoji != mostrada_) {
        mostrada_ = figura->emoji;
        Motion::Replay(Object());
    }
    const Marca marca = Atual();
    if (marca != marca_) Pinta(marca);
    Treme(dt);
}

void Game14Foto::Pinta(Marca marca) {
    marca_ = marca;
    const Look::ButtonColors& colors = marca == Marca::Alvo                               ? Look::kSunny
                                       : marca == Marca::Certa || marca == Marca::Mostrada ? kCerta
                                       : marca == Marca::Errada                             ? kErrada
                                                                                            : kMoldura;
    if (auto* moldura = Object().GetComponent<engine::Picture>()) {
        moldura->color = colors.top;
        moldura->colorBottom = colors.bottom;
    }
    const float scale = marca == Marca::Alvo ? kAlvoEscala : 1.0f;
    Object().transform.localScale = {scale, scale, 1};
    const bool julgada = marca == Marca::Certa || marca == Marca::Errada;
    if (selo) {
        selo->emoji = marca == Marca::Certa ? kCerto : kErrado;
        selo->Object().SetActive(julgada);
    }
    if (marca == Marca::Errada) tremor_ = 0;
}

void Game14Foto::Treme(float dt) {
    if (tremor_ < 0) return;
    GetEngine().KeepStepping();
    tremor_ += dt;
    const float fading = std::max(0.0f, 1 - tremor_ / kShakeSeconds);
    const float angle = kShakeDegrees * fading * std::sin(2 * kPi * kShakesPerSecond * tremor_);
    Object().transform.SetLocalEuler({0, 0, tremor_ < kShakeSeconds ? angle : 0});
    if (tremor_ >= kShakeSeconds) tremor_ = -1;
}

void Game14Foto::OnDisable() {
    tremor_ = -1;
    Object().transform.SetLocalEuler({0, 0, 0});
}
