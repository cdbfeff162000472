/*
 * Keeps the box's look in step with its drag by polling Apoio14 and acting only when a state
 * differs from the one remembered in livre_ or segura_.
 */
#include "games/game14/Game14Caixa.hpp"

#include "engine/core/SceneObject.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
constexpr Look::ButtonColors kTrancada{{0.93f, 0.95f, 0.98f, 1}, {0.82f, 0.86f, 0.92f, 1}, Look::kInkSoft};
constexpr float kInclina = -4;
}  // namespace

void Game14Caixa::Step(float) {
    if (!apoio) return;
    const bool livre = apoio->PodeArrastar;
    if (livre != livre_) {
        livre_ = livre;
        Paint();
        if (livre) Motion::Replay(Object());
    }
    // Runs at every step, unlike the changes around it, as the label is shown and hidden
    // elsewhere.
    if (espera && texto) espera->SetActive(!texto->ActiveSelf());
    const bool segura = apoio->Arrastando();
    if (segura == segura_) return;
    segura_ = segura;
    const float scale = segura ? kSegura : 1.0f;
    Object().transform.localScale = {scale, scale, 1};
    Object().transform.SetLocalEuler({0, 0, segura ? kInclina : 0});
}

void Game14Caixa::Voltou() { Motion::Replay(Object()); }

void Game14Caixa::Paint() {
    // Also updates livre_, so enabling an already unlocked box doesn't make the next Step replay
    // the pop.
    livre_ = apoio && apoio->PodeArrastar;
    const Look::ButtonColors& colors = livre_ ? Look::kSunny : kTrancada;
    if (auto* caixa = Object().GetComponent<engine::Picture>()) {
        caixa->color = colors.top;
        caixa->colorBottom = colors.bottom;
    }
}
