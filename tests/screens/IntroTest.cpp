/*
 * Drives the intro scene to the profile menu by both routes: letting its time run out, and a tap
 * or the Back key right after loading. Either way one scene must remain loaded, so the menu
 * replaces the intro instead of covering it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/ui/UiSpace.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(IntroTest, TheProfileMenuFollowsAfterFourteenSeconds) {
    Harness h;
    h.Load("Intro");
    h.Run(13.9);
    EXPECT_EQ(h.TopScene(), "Intro");
    h.Run(0.15);
    EXPECT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
}

TEST(IntroTest, TheFirstTapOrTheBackKeySkipsToTheProfileMenuFromTheFirstFrame) {
    for (const bool key : {false, true}) {
        Harness h;
        h.Load("Intro");
        const engine::SceneObject& skip = h.Get("Pular");
        const glm::vec2 screen(h.Engine().screenSize);
        // It takes a tap anywhere: it covers the whole screen.
        glm::vec2 low = screen, high{0, 0};
        // Low starts at the screen size and high at zero, so the corners pull them to the bounds
        // of the object.
        for (const glm::vec2 corner : engine::WorldCorners(skip)) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        EXPECT_LE(glm::length(low), 1);
        EXPECT_LE(glm::length(high - screen), 1);
        if (key)
            h.PressBack();
        else
            h.Click("Pular");
        EXPECT_EQ(h.TopScene(), "Main") << (key ? "the Back key" : "a tap");
        EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
    }
}

}  // namespace
