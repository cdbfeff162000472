/*
 * Derives a graphic's fade alpha from the game clock and keeps a label's measured text until its
 * inputs change. A fade is stored as end values, start time and duration, which CrossFadeAlpha
 * sets and FadeAlpha interpolates on each read. Fitted returns a reference to the one kept result,
 * which a later call with other inputs overwrites.
 */
#include "engine/ui/Graphic.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"

namespace engine {

float Graphic::FadeAlpha() const {
    if (fadeDuration_ <= 0) return fadeTo_;
    const double part = (Engine::Get().clock.time - fadeStart_) / fadeDuration_;
    if (part >= 1) return fadeTo_;
    return fadeFrom_ + (fadeTo_ - fadeFrom_) * static_cast<float>(std::max(part, 0.0));
}

void Graphic::SetFadeAlpha(float alpha) {
    fadeFrom_ = fadeTo_ = alpha;
    fadeDuration_ = 0;
}

void Graphic::CrossFadeAlpha(float target, float seconds) {
    if (seconds <= 0) {
        SetFadeAlpha(target);
        return;
    }
    // Read before the fields below change, because FadeAlpha interpolates from them: a fade from 1
    // to 0 interrupted halfway continues from 0.5.
    fadeFrom_ = FadeAlpha();
    fadeTo_ = target;
    fadeDuration_ = seconds;
    fadeStart_ = Engine::Get().clock.time;
}

const FittedText& TextLabel::Fitted(TextMeasurer& measurer, TextBox box, float pixelScale) const {
    const TextSetting setting{fontSize * pixelScale, minFontSize * pixelScale, maxLines, bold};
    if (fittedFor_.measurer == &measurer && fittedFor_.fit == fit && fittedFor_.box == box &&
        fittedFor_.setting == setting && fittedFor_.text == text)
        return fitted_;
    fittedFor_ = {text, setting, box, fit, &measurer};
    if (fit) {
        fitted_ = FitText(measurer, text, setting, box);
    } else {
        fitted_.text = text;
        fitted_.fontSize = setting.fontSize;
        fitted_.block = text.empty() ? TextBlock{} : measurer.Measure(text, static_cast<int>(std::lround(setting.fontSize)),
                                                                        bold, box.width);
    }
    return fitted_;
}

}  // namespace engine
