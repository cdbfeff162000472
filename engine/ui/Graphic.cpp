#include "engine/ui/Graphic.hpp"

#include <algorithm>
#include <cmath>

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
