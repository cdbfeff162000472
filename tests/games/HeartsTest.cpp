// Every game's row of hearts: no two touch, on any frame, while they pop in as the game opens.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiSpace.hpp"
#include "tests/support/Harness.hpp"

namespace {

struct GameCase {
    int number;
    const char* start;  ///< the opening panel's button, or nothing
    double seconds = 2;  ///< from the load until the hearts have popped in
};

bool Touch(const engine::SceneObject& a, const engine::SceneObject& b) {
    return !engine::WorldBounds(a).Apart(engine::WorldBounds(b));
}

class HeartsTest : public ::testing::TestWithParam<GameCase> {};

TEST_P(HeartsTest, NoTwoHeartsTouchWhileTheyPopIn) {
    Harness h;
    h.Load("Game" + std::to_string(GetParam().number));
    int frames = 0, seen = 0;
    // Counts in frames of 1/60 second, so 2 seconds make 120 frames and the 9 of game 13 make 540.
    // Checking after each step catches a touch that lasts a single frame.
    for (; frames < static_cast<int>(GetParam().seconds * 60); ++frames) {
        // Half a second in, the opening panel's button is pressed. An empty name has '\0' as its
        // first character, so game 4 gets no click.
        if (frames == 30 && *GetParam().start) h.Click(GetParam().start);
        h.Steps(1);
        // Walks neighbouring pairs until the right-hand one does not exist: with Vida0 to Vida2 it
        // compares 0 with 1, then 1 with 2.
        for (int k = 0; h.Engine().FindPath("Vida" + std::to_string(k + 1)); ++k) {
            const engine::SceneObject& left = h.Get("Vida" + std::to_string(k));
            const engine::SceneObject& right = h.Get("Vida" + std::to_string(k + 1));
            // Hearts not yet shown are passed over, so only pairs that are both active count.
            if (!left.ActiveInHierarchy() || !right.ActiveInHierarchy()) continue;
            ++seen;
            EXPECT_FALSE(Touch(left, right)) << "Vida" << k << " and Vida" << k + 1 << " on frame " << frames;
        }
    }
    // Without this, a game whose hearts never appear, or carry other names, would pass with
    // nothing compared.
    EXPECT_GT(seen, 0) << "no hearts shown";
}

INSTANTIATE_TEST_SUITE_P(Games, HeartsTest,
                         ::testing::Values(GameCase{1, "Start"}, GameCase{2, "Start"}, GameCase{4, ""}, GameCase{5, "Start"},
                                           GameCase{6, "Start"}, GameCase{7, "Start"}, GameCase{8, "Inicio"},
                                           GameCase{9, "Start"}, GameCase{10, "Start"}, GameCase{11, "Start"},
                                           GameCase{12, "Start"}, GameCase{13, "Start", 9}, GameCase{14, "Start"},
                                           GameCase{15, "Start"}),
                         [](const auto& info) { return "Game" + std::to_string(info.param.number); });

}  // namespace
