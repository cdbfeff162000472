// Every counter of every game ("3/10" of its rounds, pieces, friends found...) keeps its largest value
// whole on one line inside its box, measured with the real fonts at every screen shape the pictures are
// checked at.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "backend/sdl/FontTextMeasurer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"
#include "tests/support/Harness.hpp"

namespace {

struct GameCase {
    int number;
    const char* start;  ///< the opening panel's button, or nothing
    // Game time in seconds, run after the click on the start button, or after the first half
    // second when there is no button to click.
    double seconds;     ///< from the start until the counters show
};

/// The shown labels that read as counters ("3/10").
void Counters(engine::SceneObject& object, std::vector<engine::TextLabel*>& out) {
    // A hidden object ends the walk for its whole subtree, so a counter on a closed panel is not
    // measured.
    if (!object.ActiveSelf()) return;
    // The whole text has to match: "3/10" is taken, while a label with any other word or space
    // around the numbers is passed over. Being static, the pattern is compiled once and not at
    // each level of the recursion.
    static const std::regex counter("[0-9]+/[0-9]+");
    if (auto* label = object.GetComponent<engine::TextLabel>(); label && std::regex_match(label->text, counter))
        out.push_back(label);
    for (const auto& child : object.Children()) Counters(*child, out);
}

class CounterFitSmoke : public ::testing::TestWithParam<GameCase> {};

// Each screen shape gets a fresh game, with the real fonts' measurer and the screen size set
// before the scene loads. Counters are collected first, then filled with their largest value, then
// measured.
TEST_P(CounterFitSmoke, EveryCounterHoldsItsLargestValueAtEveryScreenShape) {
    const GameCase& game = GetParam();
    const std::string scene = "Game" + std::to_string(game.number);
    for (const glm::ivec2 screen : {glm::ivec2{1920, 1080}, glm::ivec2{2160, 1080}, glm::ivec2{1024, 768},
                                    glm::ivec2{2340, 1080}, glm::ivec2{1080, 2340}, glm::ivec2{2532, 1170}}) {
        Harness h;
        h.Engine().SetTextMeasurer(engine::sdl::MakeFontTextMeasurer(QUELLMOOR_NOTO_FONTS, h.Engine().log));
        h.Engine().screenSize = screen;
        h.Load(scene);
        h.Run(0.5);
        // An empty name means no button to press, as for game 4. The first character is read, so
        // the pointer must not be null.
        if (*game.start) h.Click(game.start);
        h.Run(game.seconds);
        std::vector<engine::TextLabel*> counters;
        for (const engine::SceneObject* canvas : engine::CanvasesInDrawOrder(h.Engine()))
            Counters(const_cast<engine::SceneObject&>(*canvas), counters);
        // Without this a scene where no counter is found would pass, since the loops below would
        // have nothing to check.
        ASSERT_FALSE(counters.empty()) << scene << ": no counter shows";
        for (engine::TextLabel* counter : counters) {
            // The number after the slash is taken as the largest value: "3/10" gives "10", and the
            // label becomes "10/10".
            const std::string of = counter->text.substr(counter->text.find('/') + 1);
            counter->text = of + "/" + of;
        }
        // Measured once, after all the counters have their new text; any earlier and the list
        // would describe the old values.
        const auto overflows = engine::OverflowingTexts(h.Engine());
        for (const engine::TextLabel* counter : counters) {
            const std::string where = scene + " " + counter->Object().Path() + " at " + std::to_string(screen.x) + "x" +
                                      std::to_string(screen.y);
            for (const engine::TextOverflow& overflow : overflows)
                EXPECT_NE(overflow.object, &counter->Object()) << where << " overflows its box";
            // The text as shown must equal the text as set, so a counter altered to fit its box
            // fails here even if it is not listed as overflowing.
            EXPECT_EQ(engine::ShownText(*counter, h.Engine().GetTextMeasurer()).text, counter->text) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CounterFitSmoke,
                         ::testing::Values(GameCase{1, "Start", 1}, GameCase{2, "Start", 1}, GameCase{3, "Start", 1},
                                           GameCase{4, "", 1}, GameCase{5, "Start", 1}, GameCase{6, "Start", 1},
                                           GameCase{7, "Start", 1}, GameCase{8, "Inicio", 1}, GameCase{9, "Start", 1},
                                           GameCase{10, "Start", 1}, GameCase{11, "Start", 1}, GameCase{12, "Start", 1},
                                           GameCase{13, "Start", 12}, GameCase{14, "Start", 1}, GameCase{15, "Start", 1},
                                           GameCase{16, "Start", 1}),
                         [](const auto& info) { return "Game" + std::to_string(info.param.number); });

}  // namespace
