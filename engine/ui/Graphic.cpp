#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace engine {

void Graphic::SetFadeAlpha(float alpha) {
    fadeAlpha_ = fadeFrom_ = fadeTo_ = alpha;
    fadeDuration_ = fadeElapsed_ = 0;
}

void Graphic::CrossFadeAlpha(float target, float seconds) {
    if (seconds <= 0) {
        SetFadeAlpha(target);
        return;
    }
    fadeFrom_ = fadeAlpha_;
    fadeTo_ = target;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
}

void Graphic::Step(float dt) {
    if (fadeDuration_ <= 0) return;
    fadeElapsed_ = std::min(fadeElapsed_ + dt, fadeDuration_);
    fadeAlpha_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * (fadeElapsed_ / fadeDuration_);
    if (fadeElapsed_ >= fadeDuration_) fadeDuration_ = 0;
}

}  // namespace engine
