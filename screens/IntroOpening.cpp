/*
 * Places the moving parts from the seconds elapsed rather than nudging them each frame, so their
 * pace doesn't depend on the frame rate. Only the spoken lines keep a position of their own,
 * nextLine_. OnEnable resets both, so the opening starts over.
 */
#include "screens/IntroOpening.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"

namespace {

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
float EaseOut(float x) { return 1 - (1 - x) * (1 - x); }
/// 0 -> 1 with a little overshoot, as a pop.
float Pop(float x) {
    x = Clamp01(x);
    // Both halves give 1.15 at x = 0.7; the second then settles to 1.
    return x < 0.7f ? EaseOut(x / 0.7f) * 1.15f : 1.15f - 0.15f * ((x - 0.7f) / 0.3f);
}

constexpr float kLineTimes[] = {1.8f, 6.5f, 10.0f};
constexpr float kLetterStart = 1.2f;
constexpr float kLetterGap = 0.14f;

}  // namespace

void IntroOpening::Step(float dt) {
    GetEngine().KeepStepping();
    elapsed_ += dt;
    const float t = elapsed_;
    if (Sol && Sol->rect) Sol->rect->anchoredPosition.y = -520 + 360 * EaseOut(Clamp01(t / 2.5f));
    for (std::size_t i = 0; i < Letras.size(); ++i) {
        if (!Letras[i]) continue;
        const float scale = Pop((t - kLetterStart - kLetterGap * static_cast<float>(i)) / 0.45f);
        Letras[i]->transform.localScale = {scale, scale, 1};
        Letras[i]->transform.SetLocalEuler({0, 0, 8 * std::sin(t * 2.2f + static_cast<float>(i))});
    }
    if (Patinador && Patinador->rect) {
        const float ride = Clamp01((t - 3.5f) / 7.5f);
        Patinador->rect->anchoredPosition.x = -300 + 2800 * ride;
        Patinador->rect->anchoredPosition.y = 230 + 18 * std::sin(t * 9);
    }
    for (std::size_t i = 0; i < Brinquedos.size(); ++i)
        if (Brinquedos[i] && Brinquedos[i]->rect)
            Brinquedos[i]->rect->anchoredPosition.y = 330 + 25 * std::sin(t * 1.7f + 1.3f * static_cast<float>(i));
    // Two fades in one sum: opaque at the start and clear by 0.6 s, then from 12.6 s back to
    // opaque at 13.8 s, just before Intro's 14 s are up.
    if (Cortina) Cortina->color.a = Clamp01((t - 12.6f) / 1.2f) + (1 - Clamp01(t / 0.6f));
    // A loop, so a long frame that passes two line times still starts both lines, each once.
    while (nextLine_ < Falas.size() && nextLine_ < std::size(kLineTimes) && t >= kLineTimes[nextLine_]) {
        if (Voz) Voz->PlayOneShot(Falas[nextLine_]);
        ++nextLine_;
    }
}
