#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The easing curves a tween can follow. Each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1
/// (elastic and back overshoot on the way). `Strong` is the quintic curve under its older name.
enum class Easing {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InStrong, OutStrong, InOutStrong,
    /// Follows the curve given with it (see Ease).
    Custom,
};

/// A curve of one's own for `Easing::Custom`: progress 0..1 in, eased progress out.
using EasingCurve = std::function<float(float)>;

/// Eased progress for `progress` (clamped to 0..1), computed by tweeny's easing functions. `Custom` uses
/// `curve`, and is linear without one.
float Ease(Easing easing, float progress, const EasingCurve& curve = {});

/// The curve's name as scenes write it: "linear", "easeInSine", "easeOutBack", "easeInOutStrong", "custom".
std::string EasingName(Easing easing);
/// The curve of that name; nothing for an unknown name.
std::optional<Easing> EasingFromName(const std::string& name);

}  // namespace engine
