/*
 * Compares the object's position with the one of the step before and turns a jump into a slide of
 * the picture it holds.
 */
#include "games/game06/Game6Deslize.hpp"

#include "frame/Motion.hpp"
#include "frame/TessuTween.hpp"

void Game6Deslize::OnCreate() {
    if (paisagem && paisagem->rect) casa_ = paisagem->rect->anchoredPosition;
}

void Game6Deslize::OnEnable() { visto_ = Object().LocalPosition(); }

void Game6Deslize::Step(float) {
    const glm::vec3 agora = Object().LocalPosition();
    if (!visto_ || *visto_ == agora || !paisagem || !paisagem->rect) {
        visto_ = agora;
        return;
    }
    // The shift that undoes the jump: from x 100 to -100 it is +200, so the picture starts where
    // it was drawn before.
    const glm::vec3 salto = *visto_ - agora;
    visto_ = agora;
    // From where the picture is drawn now, a slide under way included.
    const glm::vec2 de = paisagem->rect->anchoredPosition + glm::vec2(salto);
    TessuTween& tween = Motion::SlideIn(*paisagem, {0, 0}, 0, tempo);
    tween.posicao.inicio = {de, 0};
    tween.posicao.destino = {casa_, 0};
    Motion::Replay(*paisagem);
}
