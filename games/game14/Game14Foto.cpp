/*
 * Works out on each step which mark a photo should wear, from the photo the game has judged and
 * the box being dragged, and repaints frame, seal and size when that mark changes. Atual reads the
 * state and Pinta applies it; Step joins the two and also notices a new emoji. No paint happens
 * before the first change, so the scene builder has to give the photo its resting look.
 */
#include "games/game14/Game14Foto.hpp"


#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
constexpr Look::ButtonColors kMoldura{Look::kWhite, {0.93f, 0.96f, 1.00f, 1}, Look::kInk};
constexpr float kAlvoEscala = 1.06f;
}  // namespace

// The order sets the priority: a judgement on this photo, then the right photo revealed after a
// wrong drop elsewhere, then the box held over it.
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
    shake_.Step(dt, GetEngine());
}

void Game14Foto::Pinta(Marca marca) {
    marca_ = marca;
    const Look::ButtonColors& colors = marca == Marca::Alvo                               ? Look::kSunny
                                       : marca == Marca::Certa || marca == Marca::Mostrada ? Look::kJudgedRight
                                       : marca == Marca::Errada                             ? Look::kJudgedWrong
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
    // Step calls Pinta just on a change of mark, so one wrong drop starts one shake.
    if (marca == Marca::Errada) shake_.Start(Object());
}

void Game14Foto::OnDisable() { shake_.Stop(); }
