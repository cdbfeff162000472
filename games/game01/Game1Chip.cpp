/*
 * Polls the label each step and compares it with the last text painted, so code that writes a word
 * need not notify the chip.
 */
#include "games/game01/Game1Chip.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {
constexpr engine::Color kSlot{1, 1, 1, 0.35f};
}  // namespace

void Game1Chip::Step(float) {
    const auto* label = Object().GetComponent<engine::TextLabel>();
    if (!label || label->text == shown_) return;
    shown_ = label->text;
    Paint();
    // Emptying the label repaints the slot without a pop.
    if (!shown_.empty())
        Motion::Replay(Object());
}

void Game1Chip::Paint() {
    const auto* label = Object().GetComponent<engine::TextLabel>();
    auto* chip = Object().GetComponent<engine::Picture>();
    if (!label || !chip) return;
    // Recorded here too, so a word already present on enabling does not pop at the next Step.
    shown_ = label->text;
    const bool empty = shown_.empty();
    chip->color = empty ? kSlot : Look::kSunny.top;
    chip->colorBottom = empty ? kSlot : Look::kSunny.bottom;
    chip->shadow = empty ? 0 : Look::kShadow;
}
