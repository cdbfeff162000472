/*
 * Runs Intro to 13.9 seconds, where it still shows, and on to 14.05, where Main has replaced it.
 */
#include <gtest/gtest.h>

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

}  // namespace
