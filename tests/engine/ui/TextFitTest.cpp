/*
 * Checks how a text is made to fit a box: kept as it is, shrunk to a smaller size, or cut with an
 * ellipsis at the smallest size allowed. An approximate measurer supplies the sizes, and the tests
 * measure the results again with it instead of comparing against fixed font sizes. Further tests
 * try many box sizes for needless cuts and count measurements to see that a label reuses its last
 * fit.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ApproximateTextMeasurer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextFit.hpp"

using namespace engine;

namespace {

// The measurer takes whole sizes, so a fractional one is rounded first: 50.4 is measured at 50 and
// 26.1 at 26.
int Whole(float size) { return static_cast<int>(std::lround(size)); }

// A block can lie within the box and still have a word split between lines, so both are asked. A
// line limit of 0 leaves the number of lines to the box's height.
bool FitsWhole(TextMeasurer& measurer, const std::string& text, int size, bool bold, TextBox box, int maxLines) {
    const TextBlock block = measurer.Measure(text, size, bold, box.width);
    return !block.brokeWord && FitsBox(block, size, box, maxLines);
}

// Shrunk keeps the whole text at a size below the wanted one; Cut drops the end of the text and
// happens only at the floor.
enum class Outcome { Unchanged, Shrunk, Cut };

struct FitCase {
    const char* name;
    std::string text;
    TextBox box;
    TextSetting setting;
    Outcome outcome;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    ApproximateTextMeasurer measurer;
};

TEST_P(TextFitTest, ShrinksToTheLargestSizeThatFitsThenCutsAtTheFloor) {
    const FitCase& c = GetParam();
    const FittedText fitted = FitText(measurer, c.text, c.setting, c.box);
    const int size = Whole(fitted.fontSize);
    const int floor = Whole(c.setting.minFontSize);
    // Whatever the outcome, what is drawn fits and no word is broken.
    EXPECT_EQ(fitted.block, measurer.Measure(fitted.text, size, c.setting.bold, c.box.width));
    EXPECT_TRUE(FitsWhole(measurer, fitted.text, size, c.setting.bold, c.box, c.setting.maxLines)) << fitted.text;
    switch (c.outcome) {
    case Outcome::Unchanged:
        EXPECT_EQ(fitted.text, c.text);
        // The size comes back unrounded: 50.4 stays 50.4 although it is measured at 50.
        EXPECT_EQ(fitted.fontSize, c.setting.fontSize);
        break;
    case Outcome::Shrunk:
        EXPECT_EQ(fitted.text, c.text);
        EXPECT_GE(size, floor);
        EXPECT_LT(size, Whole(c.setting.fontSize));
        // The largest such size: one pixel more does not fit.
        EXPECT_FALSE(FitsWhole(measurer, c.text, size + 1, c.setting.bold, c.box, c.setting.maxLines));
        break;
    case Outcome::Cut: {
        EXPECT_EQ(size, floor);
        const std::string ellipsis = "…";
        // Guards the subtraction below, which is unsigned and would wrap round for a text shorter
        // than the ellipsis.
        ASSERT_GE(fitted.text.size(), ellipsis.size());
        const std::string start = fitted.text.substr(0, fitted.text.size() - ellipsis.size());
        EXPECT_EQ(fitted.text.substr(start.size()), ellipsis);
        // Searching backwards from position 0 can match only there, so this is a prefix test. An
        // empty start would pass it too, hence the check that follows.
        EXPECT_EQ(c.text.rfind(start, 0), 0u) << "not a start of the text: " << fitted.text;
        EXPECT_FALSE(start.empty());
        // The longest such start: one character more does not fit.
        const std::string longer = c.text.substr(0, start.size() + 1) + ellipsis;
        EXPECT_FALSE(FitsWhole(measurer, longer, floor, c.setting.bold, c.box, c.setting.maxLines)) << longer;
        break;
    }
    }
}

// A setting reads wanted size, floor, line limit, bold; a box reads width, height. The case names
// become part of the test names, so they must be unique and hold only letters and digits. The same
// twenty W's are shrunk in a box 700 wide and cut in one 400 wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitTest,
    ::testing::Values(
        FitCase{"ShortNameUnchanged", "Ana", {600, 120}, {72, 30, 1, true}, Outcome::Unchanged},
        FitCase{"LongNameShrinks", "Maria Eduarda Santos", {600, 120}, {72, 30, 1, true}, Outcome::Shrunk},
        FitCase{"WideNameShrinks", "WWWWWWWWWWWWWWWWWWWW", {700, 140}, {72, 30, 1, true}, Outcome::Shrunk},
        FitCase{"WideNameCutAtTheFloor", "WWWWWWWWWWWWWWWWWWWW", {400, 140}, {72, 30, 1, true}, Outcome::Cut},
        FitCase{"SentenceCutAtTheFloor", "Delete Maria Eduarda Santos and all her points?", {500, 60},
                {54, 40, 0, false}, Outcome::Cut},
        FitCase{"QuestionTakesTheLinesTheBoxHolds", "Delete Maria Eduarda Santos?", {1120, 220},
                {72, 30, 0, true}, Outcome::Unchanged},
        // At 72 the long word is split between lines; a smaller size keeps it whole.
        FitCase{"ShrinksRatherThanBreakAWord", "Supercalifragilistic words", {500, 300}, {72, 30, 0, false},
                Outcome::Shrunk},
        FitCase{"FractionalSizeKeptWhenItFits", "Play", {400, 150}, {50.4f, 26.1f, 0, true},
                Outcome::Unchanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFitRuleTest, ATextThatFitsAtTheFloorIsNeverCut) {
    ApproximateTextMeasurer measurer;
    const std::string text = "Maria Eduarda Santos";
    const TextSetting setting{72, 30, 0, true};
    // 223 widths with four heights each, so that line breaks fall in many different places.
    for (int width = 40; width <= 1600; width += 7)
        for (float height : {30.f, 60.f, 120.f, 240.f}) {
            const TextBox box{width, height};
            // Only boxes that hold the whole text at size 30 count. In these a size must be found,
            // whichever it is, and the text must come back complete.
            if (!FitsWhole(measurer, text, 30, true, box, 0)) continue;
            EXPECT_EQ(FitText(measurer, text, setting, box).text, text) << width << "x" << height;
        }
}

/// Counts what it measures, for checking that a still label measures nothing.
class CountingMeasurer : public ApproximateTextMeasurer {
public:
    int count = 0;
    TextBlock Measure(std::string_view text, int fontSize, bool bold, int wrapWidth) override {
        ++count;
        // The base class is named because a plain call would come back here without end.
        return ApproximateTextMeasurer::Measure(text, fontSize, bold, wrapWidth);
    }
};

TEST(TextLabelFitTest, RefitsOnlyWhenTheTextTheSizeOrTheBoxChanges) {
    CountingMeasurer measurer;
    TextLabel label;
    label.fit = true;
    label.maxLines = 1;
    label.fontSize = 72;
    label.text = "Maria Eduarda Santos";
    const TextBox box{600, 120};
    const FittedText first = label.Fitted(measurer, box, 1);
    const int measured = measurer.count;
    EXPECT_GT(measured, 0);
    // Same text, box and scale as before, so the stored result must serve all ten frames.
    for (int frame = 0; frame < 10; ++frame) label.Fitted(measurer, box, 1);
    EXPECT_EQ(measurer.count, measured);

    label.text = "WWWWWWWWWWWWWWWWWWWW";
    EXPECT_NE(label.Fitted(measurer, box, 1).fontSize, first.fontSize);
    EXPECT_GT(measurer.count, measured);

    // The lambdas capture nothing and so convert to plain function pointers. Each changes one
    // input of the fit in place.
    struct Change {
        const char* name;
        void (*apply)(TextLabel&, TextBox&, float&);
    } changes[] = {
        {"box", [](TextLabel&, TextBox& b, float&) { b.width += 50; }},
        {"scale", [](TextLabel&, TextBox&, float& s) { s *= 0.5f; }},
        {"font size", [](TextLabel& l, TextBox&, float&) { l.fontSize = 60; }},
        {"floor", [](TextLabel& l, TextBox&, float&) { l.minFontSize = 20; }},
    };
    TextBox changed = box;
    float scale = 1;
    for (const Change& change : changes) {
        // The changes add up from one pass to the next. Fitting once before counting brings the
        // label up to date, so that only the new change can cause a measurement.
        label.Fitted(measurer, changed, scale);
        const int before = measurer.count;
        change.apply(label, changed, scale);
        label.Fitted(measurer, changed, scale);
        EXPECT_GT(measurer.count, before) << change.name;
    }
}

}  // namespace
