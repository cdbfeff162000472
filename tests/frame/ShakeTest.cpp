/*
 * Checks a fading swing that tilts an object around z and must leave it upright however it ends:
 * by time, by being stopped, or by moving to another object. The shake is a plain member that a
 * component has to step and stop, so the tests drive it through a small owner on a panel and read
 * the tilt of the panel's buttons.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.hpp"
#include "frame/Shake.hpp"
#include "frame/Widgets.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Judges the way the games do: owns the shake, steps it, and stops it when hidden.
class Judge : public engine::ComponentOf<Judge> {
public:
    Shake shake;
    // Without this forwarding the shake would stay at its first moment, as it is no component and
    // gets no steps of its own.
    void Step(float dt) override { shake.Step(dt, GetEngine()); }
    void OnDisable() override { shake.Stop(); }
};

/// A panel with two answer buttons and the judge on the panel.
class ShakeTest : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        h.Engine().scenes.Register("Painel", [](engine::Scene& scene) {
            auto& panel = Widgets::Panel(Widgets::MakeCanvas(scene, "Canvas"), "Painel",
                                         engine::LayoutRect::At({0.5f, 0.5f}, {0, 0}, {600, 400}));
            panel.Object().AddComponent<Judge>();
            for (const char* name : {"Um", "Dois"})
                Widgets::Panel(panel.Object(), name, engine::LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 120}));
        });
        h.Load("Painel");
    }
    // Looks the judge up on the panel, so settings written through this reference reach the shake
    // that gets stepped.
    Shake& Shaker() { return h.Get("Painel").GetComponent<Judge>()->shake; }
    float Tilt(const char* name) { return h.Get(name).transform.LocalEuler().z; }
};

TEST_F(ShakeTest, SwingsFadingAndEndsUprightAfterItsTime) {
    Shaker().Start(h.Get("Um"));
    h.Steps(3);
    const float t = 3 * Harness::kFrame;
    // A swing of 9 degrees, 9 times a second, fading in a straight line to nothing at 0.5 s. With
    // frames of 1/60 s, t is 0.05 and the tilt is 9 * 0.9 * sin(162°), about 2.5 degrees.
    const float expected = 9 * (1 - t / 0.5f) * std::sin(2 * 3.14159265f * 9 * t);
    EXPECT_NEAR(Tilt("Um"), expected, 1e-3);
    // Guards the comparison above against a moment when the sine is near 0 and a still object
    // would pass.
    EXPECT_GT(std::abs(Tilt("Um")), 1);
    EXPECT_TRUE(h.Engine().WantsSteps());
    h.Run(0.5);
    EXPECT_FALSE(Shaker().Shaking());
    EXPECT_FLOAT_EQ(Tilt("Um"), 0);
}

TEST_F(ShakeTest, KeepsTheOwnersSettings) {
    Shaker().seconds = 0.2f;
    Shaker().degrees = 4;
    Shaker().Start(h.Get("Um"));
    h.Steps(3);
    EXPECT_LE(std::abs(Tilt("Um")), 4);
    // By the formula of the first test, 4 degrees and 0.2 s give 4 * 0.75 * 0.309 at 0.05 s, about
    // 0.93.
    EXPECT_GT(std::abs(Tilt("Um")), 0.5f);
    h.Run(0.2);
    EXPECT_FALSE(Shaker().Shaking());
    EXPECT_FLOAT_EQ(Tilt("Um"), 0);
}

TEST_F(ShakeTest, StandsUprightAtOnceWhenItsOwnerIsHidden) {
    Shaker().Start(h.Get("Um"));
    h.Steps(3);
    ASSERT_NE(Tilt("Um"), 0);
    // Hiding the panel reaches OnDisable within this call, so the tilt is already gone with no
    // step in between.
    h.Get("Painel").SetActive(false);
    EXPECT_FALSE(Shaker().Shaking());
    EXPECT_FLOAT_EQ(Tilt("Um"), 0);
}

TEST_F(ShakeTest, StartedOnAnotherPieceStandsTheFirstUpright) {
    Shaker().Start(h.Get("Um"));
    h.Steps(3);
    Shaker().Start(h.Get("Dois"));
    // Checked before any step: Start itself must release the first button, since later steps move
    // only the second.
    EXPECT_FLOAT_EQ(Tilt("Um"), 0);
    h.Steps(3);
    EXPECT_NE(Tilt("Dois"), 0);
}

}  // namespace
