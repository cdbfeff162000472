/*
 * Writes each motion into one record of the object's single TessuTween: escala for scale, posicao
 * for place, varAlpha for fading. The builders return that tween, so Bob can build on SlideIn and
 * GrowIn on PopIn. Replay alone restarts a tween that is already set up.
 */
#include "frame/Motion.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Motion {

namespace {
TessuTween& TweenOf(engine::SceneObject& object) {
    if (auto* tween = object.GetComponent<TessuTween>()) return *tween;
    return object.AddComponent<TessuTween>();
}

template <class Record>
void Schedule(Record& record, float delay, float seconds) {
    record.ativo = true;
    record.doEstadoAtual = false;
    record.espera = delay;
    record.tempo = seconds;
}
}  // namespace

void Replay(engine::SceneObject& object) {
    auto* tween = object.GetComponent<TessuTween>();
    if (!tween || !object.ActiveInHierarchy()) return;
    // The old routines stop before OnEnable starts new ones, or two runs could drive the same
    // property.
    tween->StopAllRoutines();
    tween->OnEnable();
}

TessuTween& PopIn(engine::SceneObject& object, float delay, float seconds, float from, engine::Easing easing) {
    TessuTween& tween = TweenOf(object);
    const glm::vec3 scale = object.transform.localScale;
    Schedule(tween.escala, delay, seconds);
    // The z scale stays as it is. With an x scale of 2 and `from` 0.6 the width starts at 1.2 and
    // ends at 2.
    tween.escala.inicio = {scale.x * from, scale.y * from, scale.z};
    tween.escala.destino = scale;
    tween.escala.tipo = easing;
    return tween;
}

TessuTween& GrowIn(engine::SceneObject& object, float delay, float seconds) {
    return PopIn(object, delay, seconds, 0.6f, engine::Easing::OutCubic);
}

TessuTween& SlideIn(engine::SceneObject& object, glm::vec2 offset, float delay, float seconds) {
    TessuTween& tween = TweenOf(object);
    const glm::vec2 place = object.rect ? object.rect->anchoredPosition : glm::vec2(object.transform.localPosition);
    Schedule(tween.posicao, delay, seconds);
    // Must agree with the choice of place above: anchoredPosition for an object with a rectangle,
    // localPosition otherwise.
    tween.posicao.eRect = object.rect.has_value();
    tween.posicao.inicio = {place + offset, object.transform.localPosition.z};
    tween.posicao.destino = {place, object.transform.localPosition.z};
    tween.posicao.tipo = engine::Easing::OutCubic;
    return tween;
}

TessuTween& FadeIn(engine::SceneObject& object, float delay, float seconds) {
    TessuTween& tween = TweenOf(object);
    Schedule(tween.varAlpha, delay, seconds);
    tween.varAlpha.inicio = 0;
    tween.varAlpha.destino = 1;
    return tween;
}

TessuTween& Bob(engine::SceneObject& object, float height, float seconds, float delay) {
    TessuTween& tween = SlideIn(object, {0, 0}, delay, seconds);
    // The zero offset left start and target equal, so the height alone is the travel. With 20 the
    // curve gives 10 at a quarter of the run, 20 at half and 0 at the end.
    tween.posicao.destino.y += height;
    tween.posicao.tipo = engine::Easing::Custom;
    // Up and back down within one run, at rest at both ends, so that each run begins where the last ended.
    tween.posicao.curva = [](float p) { return 0.5f - 0.5f * std::cos(2 * glm::pi<float>() * p); };
    tween.Loop = true;
    return tween;
}

}  // namespace Motion
