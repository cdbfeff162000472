/*
 * Turns a curve and a progress into eased progress by leaving the arithmetic to tweeny, and
 * translates between curves and the names scenes use. Ease clamps the progress, answers the two
 * ends of a named curve itself and picks the tweeny curve in a switch. Both name functions search
 * one shared table, so a name written out reads back as the same curve. A new curve needs an
 * enumerator, a case in the switch and a row in the table.
 */
#include "engine/tween/Easing.hpp"

#include <algorithm>
#include <array>

#include <tweeny/tweeny.h>

namespace engine {

namespace {

using E = tweeny::easing;

// A template, since tweeny gives each curve an object of its own type.
template <class Curve>
float Run(const Curve& curve, float progress) {
    // Running from 0 to 1 makes the result the eased fraction itself: quadraticIn at 0.5 gives
    // 0.25.
    return curve.run(progress, 0.0f, 1.0f);
}

struct Named {
    Easing easing;
    const char* name;
};

// The size must match the number of rows. A spare entry would be Linear with a null name, and
// EasingFromName would compare a string with that null.
constexpr std::array<Named, 35> kNames = {{
    {Easing::Linear, "linear"},
    {Easing::InSine, "easeInSine"}, {Easing::OutSine, "easeOutSine"}, {Easing::InOutSine, "easeInOutSine"},
    {Easing::InQuad, "easeInQuad"}, {Easing::OutQuad, "easeOutQuad"}, {Easing::InOutQuad, "easeInOutQuad"},
    {Easing::InCubic, "easeInCubic"}, {Easing::OutCubic, "easeOutCubic"}, {Easing::InOutCubic, "easeInOutCubic"},
    {Easing::InQuart, "easeInQuart"}, {Easing::OutQuart, "easeOutQuart"}, {Easing::InOutQuart, "easeInOutQuart"},
    {Easing::InQuint, "easeInQuint"}, {Easing::OutQuint, "easeOutQuint"}, {Easing::InOutQuint, "easeInOutQuint"},
    {Easing::InExpo, "easeInExpo"}, {Easing::OutExpo, "easeOutExpo"}, {Easing::InOutExpo, "easeInOutExpo"},
    {Easing::InCirc, "easeInCirc"}, {Easing::OutCirc, "easeOutCirc"}, {Easing::InOutCirc, "easeInOutCirc"},
    {Easing::InElastic, "easeInElastic"}, {Easing::OutElastic, "easeOutElastic"},
    {Easing::InOutElastic, "easeInOutElastic"},
    {Easing::InBack, "easeInBack"}, {Easing::OutBack, "easeOutBack"}, {Easing::InOutBack, "easeInOutBack"},
    {Easing::InBounce, "easeInBounce"}, {Easing::OutBounce, "easeOutBounce"}, {Easing::InOutBounce, "easeInOutBounce"},
    {Easing::InStrong, "easeInStrong"}, {Easing::OutStrong, "easeOutStrong"}, {Easing::InOutStrong, "easeInOutStrong"},
    {Easing::Custom, "custom"},
}};

}  // namespace

float Ease(Easing easing, float progress, const EasingCurve& curve) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // tweeny's exponential curves miss their ends by 2^-10; every named curve starts at 0 and ends at 1.
    if (easing != Easing::Custom && (p == 0.0f || p == 1.0f)) return p;
    // No default case, so a compiler that warns about unhandled enumerators can point at a curve
    // that was added without one.
    switch (easing) {
        case Easing::Linear: return Run(E::linear, p);
        case Easing::InSine: return Run(E::sinusoidalIn, p);
        case Easing::OutSine: return Run(E::sinusoidalOut, p);
        case Easing::InOutSine: return Run(E::sinusoidalInOut, p);
        case Easing::InQuad: return Run(E::quadraticIn, p);
        case Easing::OutQuad: return Run(E::quadraticOut, p);
        case Easing::InOutQuad: return Run(E::quadraticInOut, p);
        case Easing::InCubic: return Run(E::cubicIn, p);
        case Easing::OutCubic: return Run(E::cubicOut, p);
        case Easing::InOutCubic: return Run(E::cubicInOut, p);
        case Easing::InQuart: return Run(E::quarticIn, p);
        case Easing::OutQuart: return Run(E::quarticOut, p);
        case Easing::InOutQuart: return Run(E::quarticInOut, p);
        case Easing::InQuint:
        // Both names share the formula but have their own rows in the table, so a scene's
        // "easeInStrong" is not written back as "easeInQuint".
        case Easing::InStrong: return Run(E::quinticIn, p);
        case Easing::OutQuint:
        case Easing::OutStrong: return Run(E::quinticOut, p);
        case Easing::InOutQuint:
        case Easing::InOutStrong: return Run(E::quinticInOut, p);
        case Easing::InExpo: return Run(E::exponentialIn, p);
        case Easing::OutExpo: return Run(E::exponentialOut, p);
        case Easing::InOutExpo: return Run(E::exponentialInOut, p);
        case Easing::InCirc: return Run(E::circularIn, p);
        case Easing::OutCirc: return Run(E::circularOut, p);
        case Easing::InOutCirc: return Run(E::circularInOut, p);
        case Easing::InElastic: return Run(E::elasticIn, p);
        case Easing::OutElastic: return Run(E::elasticOut, p);
        case Easing::InOutElastic: return Run(E::elasticInOut, p);
        case Easing::InBack: return Run(E::backIn, p);
        case Easing::OutBack: return Run(E::backOut, p);
        case Easing::InOutBack: return Run(E::backInOut, p);
        case Easing::InBounce: return Run(E::bounceIn, p);
        case Easing::OutBounce: return Run(E::bounceOut, p);
        case Easing::InOutBounce: return Run(E::bounceInOut, p);
        // The curve's result is returned as it is, at the ends too, so it may start or finish
        // elsewhere than 0 and 1. The test is needed because calling an empty std::function
        // throws.
        case Easing::Custom: return curve ? curve(p) : p;
    }
    return p;
}

std::string EasingName(Easing easing) {
    for (const auto& named : kNames)
        if (named.easing == easing) return named.name;
    // Reached only by a value without a row; Ease treats such a value as linear too.
    return "linear";
}

std::optional<Easing> EasingFromName(const std::string& name) {
    // The match is exact, case included: "easeinsine" finds nothing.
    for (const auto& named : kNames)
        if (name == named.name) return named.easing;
    return std::nullopt;
}

}  // namespace engine
