/*
 * Steps an InputAxes at a fixed 60 frames a second and checks how far a held direction has pushed
 * it. SetHeld states what is held, and the Update calls after it move the value.
 */
#include <gtest/gtest.h>

#include "engine/platform/InputAxes.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

float After(engine::InputAxes& axes, int frames) {
    for (int i = 0; i < frames; ++i) axes.Update(kFrame);
    return axes.Horizontal();
}

TEST(InputAxesTest, AHoldReachesFullInAThirdOfASecondAndLettingGoReturnsToRest) {
    engine::InputAxes axes;
    axes.SetHeld(1);
    // The push grows by 0.05 a frame: 6 frames give 0.3, 20 give 1.
    EXPECT_NEAR(After(axes, 6), 0.3f, 1e-4f);  // a tap turns a little
    EXPECT_FLOAT_EQ(After(axes, 20), 1);
    EXPECT_TRUE(axes.Moving());
    axes.SetHeld(0);
    EXPECT_FLOAT_EQ(After(axes, 20), 0);
    EXPECT_FALSE(axes.Moving());
}

TEST(InputAxesTest, PressingTheOtherWayStartsFromRest) {
    engine::InputAxes axes;
    axes.SetHeld(1);
    After(axes, 30);
    axes.SetHeld(-1);
    // Sliding back from 1 would leave 0.95 here; the old push is dropped at once.
    EXPECT_NEAR(After(axes, 1), -0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(After(axes, 30), -1);
}

TEST(InputAxesTest, TheVerticalAxisMovesOnItsOwn) {
    engine::InputAxes axes;
    axes.SetHeld(0, -1);
    After(axes, 6);
    EXPECT_NEAR(axes.Vertical(), -0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(axes.Horizontal(), 0);
    EXPECT_TRUE(axes.Moving());
    axes.SetHeld(1, 0);
    After(axes, 20);
    EXPECT_FLOAT_EQ(axes.Vertical(), 0);
    EXPECT_FLOAT_EQ(axes.Horizontal(), 1);
}

}  // namespace
