/*
 * Attaches motions to one picture and checks its scale, position and opacity at 60 steps a second.
 * Open places the picture first and attaches the motions afterwards, because they take its
 * placement as the state to end in or return to. A listener counts end events, which tells motions
 * that finish from the bob that repeats for ever.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Motion.hpp"

using namespace engine;

namespace {

class MotionTest : public ::testing::Test {
protected:
    int endings = 0;  // outlives the engine
    Engine engine{EngineServices{}};

    /// Opens a scene with "Alvo", a picture at (100, 50) scaled by 2, to which `attach` gives its motions.
    SceneObject& Open(const std::function<void(SceneObject&)>& attach) {
        engine.scenes.Register("S", [this, attach](Scene& scene) {
            SceneObject& box = scene.Create("Caixa");
            box.rect = LayoutRect{};
            SceneObject& alvo = box.CreateChild("Alvo");
            alvo.rect = LayoutRect::At({0.5f, 0.5f}, {100, 50}, {200, 100});
            alvo.transform.localScale = {2, 2, 1};
            alvo.AddComponent<Picture>();
            attach(alvo);
            // The tweens exist only once `attach` has run, so the listeners have to be added after
            // it.
            for (const auto& component : alvo.Components())
                if (auto* tween = dynamic_cast<TessuTween*>(component.get()))
                    tween->TerminaAnimacao.Add([this](SceneObject&) { ++endings; });
        });
        engine.Load("S");
        return *engine.FindPath("Alvo");
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step; plain truncation could lose one when the product
        // lands just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step(1.0f / 60.0f);
    }
};

TEST_F(MotionTest, MotionsShowTheirFirstPictureAtOnceAndEndWhereTheObjectWasPut) {
    SceneObject& alvo = Open([](SceneObject& object) {
        Motion::PopIn(object, 0.1f, 0.3f, 0.6f);
        Motion::SlideIn(object, {0, -80}, 0.1f, 0.3f);
        Motion::FadeIn(object, 0.1f, 0.3f);
    });
    std::vector<TessuTween*> tweens;
    alvo.GetComponentsInChildren(tweens);
    EXPECT_EQ(tweens.size(), 1u);  // the motions share one tween
    // 0.6 of the scale 2 the object was given.
    EXPECT_FLOAT_EQ(alvo.transform.localScale.x, 1.2f);
    // The slide starts at its offset from the resting place: 50 - 80 = -30.
    EXPECT_EQ(alvo.rect->anchoredPosition, glm::vec2(100, -30));
    EXPECT_EQ(alvo.GetComponent<Picture>()->FadeAlpha(), 0);
    Run(0.1);  // the delay: still the first picture
    EXPECT_FLOAT_EQ(alvo.transform.localScale.x, 1.2f);
    // Delay and motion make 0.4 s, or 24 steps, after which the resting values must be met
    // exactly.
    Run(0.3);
    EXPECT_EQ(alvo.transform.localScale, glm::vec3(2, 2, 1));
    EXPECT_EQ(alvo.rect->anchoredPosition, glm::vec2(100, 50));
    EXPECT_EQ(alvo.GetComponent<Picture>()->FadeAlpha(), 1);
    // One listener on the shared tween hears an ending for each of the three motions.
    EXPECT_EQ(endings, 3);
}

TEST_F(MotionTest, APopOvershootsOnTheWay) {
    SceneObject& alvo = Open([](SceneObject& object) { Motion::PopIn(object); });
    float largest = 0;
    for (int step = 0; step < 19; ++step) {  // a step for the delay of 0, then 0.3 s
        Run(1.0 / 60);
        largest = std::max(largest, alvo.transform.localScale.x);
    }
    // The resting scale is 2, so passing 2.05 proves an overshoot, yet the last step must land on
    // 2 exactly.
    EXPECT_GT(largest, 2.05f);
    EXPECT_EQ(alvo.transform.localScale.x, 2);
}

TEST_F(MotionTest, ABobRisesAndSettlesBackForEverWithNoEvent) {
    SceneObject& alvo = Open([](SceneObject& object) { Motion::Bob(object, 20, 1); });
    for (int lap = 0; lap < 4; ++lap) {
        float highest = 50;
        float lowest = 50;
        for (int step = 0; step < 62; ++step) {  // one lap: a step of delay, then the second
            Run(1.0 / 60);
            highest = std::max(highest, alvo.rect->anchoredPosition.y);
            lowest = std::min(lowest, alvo.rect->anchoredPosition.y);
        }
        // The peak is the resting height plus the bob's 20. It gets a tolerance because it can
        // fall between two steps, while the resting height is met exactly.
        EXPECT_NEAR(highest, 70, 0.1f) << "lap " << lap;
        EXPECT_EQ(lowest, 50) << "lap " << lap;
        EXPECT_EQ(alvo.rect->anchoredPosition.x, 100);
    }
    EXPECT_EQ(endings, 0);
}

}  // namespace
