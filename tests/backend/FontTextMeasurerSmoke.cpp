/*
 * Checks text measuring and fitting together against real font files: a name that wraps at full
 * size must come back from FitText as one line, narrower than the pill and in a smaller font. A
 * second measurer, given a folder that does not exist, must report empty blocks.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/sdl/FontTextMeasurer.hpp"
#include "engine/ui/TextFit.hpp"

namespace engine::sdl {
namespace {

// The games menu's name pill at 1920 pixels wide: 700 x 140 canvas units at 72, bold.
constexpr float kScale = 1920.0f / 2208.0f;
const TextBox kPill{static_cast<int>(700 * kScale), 140 * kScale};
const TextSetting kName{72 * kScale, 30 * kScale, 1, true};

TEST(FontTextMeasurerSmoke, LongNamesShrinkOrAreCutToOneLineOfThePillWithTheRealFonts) {
    Log log;
    auto measurer = MakeFontTextMeasurer(QUELLMOOR_NOTO_FONTS, log);
    for (const std::string name : {"Maria Eduarda Santos", "WWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        // Full size is 72 * 1920 / 2208 = 62.6, which rounds to 63; wrapping here proves that the
        // name needs fitting.
        const TextBlock whole = measurer->Measure(name, static_cast<int>(kName.fontSize + 0.5f), true, kPill.width);
        EXPECT_GE(whole.lineCount, 2) << name << " takes one line at full size; pick a longer one";
        const FittedText fitted = FitText(*measurer, name, kName, kPill);
        EXPECT_EQ(fitted.block.lineCount, 1) << fitted.text;
        EXPECT_LE(fitted.block.width, kPill.width) << fitted.text;
        EXPECT_LT(fitted.fontSize, kName.fontSize) << fitted.text;
    }
    EXPECT_FALSE(log.Contains("cannot open"));
}

TEST(FontTextMeasurerSmoke, WithoutFontsEverythingMeasuresZeroAndNothingIsCut) {
    Log log;
    auto measurer = MakeFontTextMeasurer("/nonexistent", log);
    EXPECT_EQ(measurer->Measure("Maria", 40, false, 100), TextBlock{});
    // Zero-sized text fits in the pill, so the name comes back whole.
    EXPECT_EQ(FitText(*measurer, "Maria Eduarda Santos", kName, kPill).text, "Maria Eduarda Santos");
}

}  // namespace
}  // namespace engine::sdl
