/*
 * Checks the easing functions, which turn progress from 0 to 1 into an eased value, and the names
 * they go by. Rules that hold for each named curve run once per curve; the tests after them pin
 * single values, names and curves given by the caller.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.hpp"

using namespace engine;

namespace {

// Walks the enum by number, so it relies on Linear coming first, Custom last and no gaps between
// them; a curve added in between is tested without further change. Custom is left out, as its
// shape comes from the caller.
std::vector<Easing> NamedCurves() {
    std::vector<Easing> curves;
    for (int e = static_cast<int>(Easing::Linear); e < static_cast<int>(Easing::Custom); ++e)
        curves.push_back(static_cast<Easing>(e));
    return curves;
}

class EasingCurveTest : public ::testing::TestWithParam<Easing> {};

TEST_P(EasingCurveTest, StartsAtZeroAndEndsAtOne) {
    EXPECT_NEAR(Ease(GetParam(), 0), 0, 1e-6);
    EXPECT_NEAR(Ease(GetParam(), 1), 1, 1e-6);
}

TEST_P(EasingCurveTest, ProgressOutsideZeroToOneIsClamped) {
    EXPECT_EQ(Ease(GetParam(), -0.5f), Ease(GetParam(), 0));
    EXPECT_EQ(Ease(GetParam(), 1.5f), Ease(GetParam(), 1));
}

TEST_P(EasingCurveTest, NameRoundTrips) { EXPECT_EQ(EasingFromName(EasingName(GetParam())), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Curves, EasingCurveTest, ::testing::ValuesIn(NamedCurves()),
                         [](const auto& info) { return EasingName(info.param); });

// A point need not lie halfway: InOutQuad is checked at 0.25, where its first half is still
// running.
struct Midpoint {
    Easing easing;
    float progress;
    float eased;
};

TEST(EasingTest, KnownPointsOfTheCurves) {
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125, and InExpo at 0.5 is 2 to the power of -5 = 0.03125.
    const Midpoint points[] = {
        {Easing::Linear, 0.5f, 0.5f},       {Easing::InQuad, 0.5f, 0.25f},      {Easing::OutQuad, 0.5f, 0.75f},
        {Easing::InOutQuad, 0.25f, 0.125f}, {Easing::InCubic, 0.5f, 0.125f},    {Easing::OutCubic, 0.5f, 0.875f},
        {Easing::InQuart, 0.5f, 0.0625f},   {Easing::InQuint, 0.5f, 0.03125f},  {Easing::InExpo, 0.5f, 0.03125f},
        {Easing::OutSine, 0.5f, 0.7071068f}, {Easing::InCirc, 0.5f, 0.1339746f}, {Easing::InOutCubic, 0.5f, 0.5f},
    };
    for (const auto& point : points)
        EXPECT_NEAR(Ease(point.easing, point.progress), point.eased, 1e-5)
            << EasingName(point.easing) << " at " << point.progress;
}

TEST(EasingTest, BackAndElasticOvershootOnTheWay) {
    EXPECT_LT(Ease(Easing::InBack, 0.3f), 0);
    EXPECT_GT(Ease(Easing::OutBack, 0.7f), 1);
    EXPECT_GT(Ease(Easing::OutElastic, 0.2f), 1);
}

TEST(EasingTest, StrongIsTheQuinticCurve) {
    // Compared exactly, not nearly: both names have to give the very same float.
    for (float p : {0.1f, 0.35f, 0.5f, 0.8f}) {
        EXPECT_EQ(Ease(Easing::InStrong, p), Ease(Easing::InQuint, p));
        EXPECT_EQ(Ease(Easing::OutStrong, p), Ease(Easing::OutQuint, p));
        EXPECT_EQ(Ease(Easing::InOutStrong, p), Ease(Easing::InOutQuint, p));
    }
}

TEST(EasingTest, NamesAreTheOnesScenesWrite) {
    EXPECT_EQ(EasingName(Easing::Linear), "linear");
    EXPECT_EQ(EasingName(Easing::OutBack), "easeOutBack");
    EXPECT_EQ(EasingName(Easing::InOutStrong), "easeInOutStrong");
    EXPECT_EQ(EasingName(Easing::Custom), "custom");
    EXPECT_EQ(EasingFromName("custom"), Easing::Custom);
}

TEST(EasingTest, AnUnknownNameGivesNothing) {
    // Names match whole and by case: a capital E, a lower-case q or a trailing space is enough to
    // miss.
    for (const char* name : {"", "easeInWobble", "EaseInQuad", "easeinquad", "linear "})
        EXPECT_EQ(EasingFromName(name), std::nullopt) << '"' << name << '"';
}

TEST(EasingTest, CustomFollowsItsCurveWithClampedProgress) {
    const EasingCurve cube = [](float p) { return p * p * p; };
    EXPECT_FLOAT_EQ(Ease(Easing::Custom, 0.5f, cube), 0.125f);
    // Progress 3 is clamped to 1 first; unclamped, the cube would give 27.
    EXPECT_FLOAT_EQ(Ease(Easing::Custom, 3, cube), 1);
    EXPECT_FLOAT_EQ(Ease(Easing::Custom, 0.3f), 0.3f);  // no curve: linear
}

}  // namespace
