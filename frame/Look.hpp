#pragma once
#include "engine/ui/DrawList.hpp"

/// The one palette and type scale of every scene, so that menus and games look like one game.
namespace Look {

using engine::Color;

inline constexpr Color kSkyTop{0.42f, 0.77f, 0.98f, 1};
inline constexpr Color kSkyBottom{0.72f, 0.90f, 1.00f, 1};
inline constexpr Color kSand{1.00f, 0.90f, 0.66f, 1};
inline constexpr Color kSandDeep{0.98f, 0.80f, 0.52f, 1};
inline constexpr Color kSea{0.16f, 0.62f, 0.86f, 1};
inline constexpr Color kSeaDeep{0.07f, 0.45f, 0.72f, 1};
inline constexpr Color kInk{0.13f, 0.19f, 0.29f, 1};
inline constexpr Color kInkSoft{0.36f, 0.42f, 0.52f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kCard{0.98f, 0.99f, 1, 1};
inline constexpr Color kShade{0.05f, 0.08f, 0.16f, 0.55f};
/// Text that says why something cannot be done yet: warm, readable, not alarming.
inline constexpr Color kDangerInk{0.78f, 0.20f, 0.28f, 1};

struct ButtonColors {
    Color top;
    Color bottom;
    Color text;
};
inline constexpr ButtonColors kPrimary{{1.00f, 0.62f, 0.25f, 1}, {0.95f, 0.42f, 0.16f, 1}, kWhite};
inline constexpr ButtonColors kCalm{{0.20f, 0.80f, 0.72f, 1}, {0.10f, 0.62f, 0.58f, 1}, kWhite};
inline constexpr ButtonColors kDanger{{1.00f, 0.45f, 0.50f, 1}, {0.87f, 0.27f, 0.36f, 1}, kWhite};
inline constexpr ButtonColors kLight{{1, 1, 1, 1}, {0.90f, 0.94f, 0.98f, 1}, kInk};
inline constexpr ButtonColors kSunny{{1.00f, 0.86f, 0.30f, 1}, {0.98f, 0.70f, 0.14f, 1}, kInk};
/// An answer once judged: green when right, red when wrong (a wrong piece also shakes, frame/Shake).
inline constexpr ButtonColors kJudgedRight{{0.72f, 0.95f, 0.70f, 1}, {0.45f, 0.84f, 0.50f, 1}, kInk};
inline constexpr ButtonColors kJudgedWrong{{1.00f, 0.62f, 0.62f, 1}, {0.93f, 0.36f, 0.40f, 1}, kInk};
/// The tint of a heart already spent on a wrong answer.
inline constexpr Color kSpent{0.62f, 0.64f, 0.70f, 0.8f};

inline constexpr float kTitle = 96;
inline constexpr float kHeading = 72;
inline constexpr float kBody = 54;
inline constexpr float kButton = 58;
inline constexpr float kSmall = 40;
/// The smallest text drawn: 12 CSS px on a phone of 844 x 390 CSS px (as TextLabel's fitting floor).
inline constexpr float kMinText = 39;

inline constexpr float kRadius = 44;
inline constexpr float kShadow = 12;
/// The smallest side of anything a child presses: 48 CSS px (about 9 mm) on a phone of 844 x 390 CSS px,
/// where the canvas follows the screen's height (1242 canvas units to 390 px), with a little to spare.
inline constexpr float kMinTouch = 156;

}  // namespace Look
