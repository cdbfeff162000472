/*
 * Checks the value a tween gives after some seconds and when it counts as over. Before that, eased
 * progress mixes its two ends.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.hpp"

using namespace engine;

namespace {

TEST(TweenTest, EasesBetweenTheEnds) {
    const Tween<glm::vec3> tween{{1, 1, 1}, {3, 5, 1}, 2, Easing::InQuad, {}};
    EXPECT_EQ(tween.At(0), glm::vec3(1, 1, 1));
    // Halfway, InQuad gives 0.25: x is 1 + 2 * 0.25 and y is 1 + 4 * 0.25.
    EXPECT_FLOAT_EQ(tween.At(1).x, 1.5f);
    EXPECT_FLOAT_EQ(tween.At(1).y, 2);
    EXPECT_FALSE(tween.Over(1.9));
}

TEST(TweenTest, IsExactlyAtTheTargetOnceOver) {
    const Tween<glm::vec3> tween{{0.1f, 0.7f, 1}, {0.3f, 0.9f, 1}, 0.3f, Easing::InOutSine, {}};
    double elapsed = 0;
    for (int frame = 0; frame < 18; ++frame) elapsed += static_cast<double>(1.0f / 60.0f);
    EXPECT_TRUE(tween.Over(elapsed));  // the 18th step of 1/60 s
    // Compared exactly: mixing the ends at progress 1 could miss the target by a rounding error.
    EXPECT_EQ(tween.At(elapsed), tween.to);
    EXPECT_EQ(tween.At(10), tween.to);
}

TEST(TweenTest, ANonPositiveDurationIsOverAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        const Tween<float> tween{2, 4, duration, Easing::OutBack, {}};
        EXPECT_TRUE(tween.Over(0));
        EXPECT_EQ(tween.At(0), 4);
    }
}

TEST(TweenTest, ACustomCurveEndsWhereItSays) {
    const Tween<float> there{0, 10, 1, Easing::Custom, [](float p) { return p * p; }};
    EXPECT_FLOAT_EQ(there.At(0.5), 2.5f);
    EXPECT_EQ(there.At(1), 10);
    const Tween<float> andBack{0, 10, 1, Easing::Custom, [](float p) { return 4 * p * (1 - p); }};
    EXPECT_FLOAT_EQ(andBack.At(0.5), 10);
    // This curve is 0 at progress 1, so the tween ends back at its start, not at `to`.
    EXPECT_EQ(andBack.At(1), 0);
}

}  // namespace
