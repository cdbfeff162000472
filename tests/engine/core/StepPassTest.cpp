#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"

using namespace engine;

namespace {

/// Writes "<name> step" at each Step and "<name> routine" at each resumption of its routine; its
/// `onStep` may change the tree in the middle of the pass.
struct Recorder : ComponentOf<Recorder> {
    std::vector<std::string>* events = nullptr;
    std::function<void()> onStep;
    void Step(float) override {
        events->push_back(Object().name + " step");
        if (onStep) onStep();
    }
    Routine Ticks() {
        for (;;) {
            co_await NextStep();
            events->push_back(Object().name + " routine");
        }
    }
};
struct StepsNothing : ComponentOf<StepsNothing> {};

class StepPassTest : public ::testing::Test {
protected:
    std::vector<std::string> events;
    Engine engine{EngineServices{}};

    Recorder& Add(SceneObject& parent, const std::string& name) {
        auto& recorder = parent.CreateChild(name).AddComponent<Recorder>();
        recorder.events = &events;
        return recorder;
    }
};

/// The passes keep what they gathered until the tree changes; a change in the middle of a pass is
/// honoured at once (what was hidden or destroyed gets no more calls) and what was added waits for the
/// next step. Routines resume in tree order whoever started them first.
TEST_F(StepPassTest, StepsAndRoutinesFollowTheTreeAsItChanges) {
    Recorder *a = nullptr, *b = nullptr, *c = nullptr;
    engine.scenes.Register("S", [&](Scene& scene) {
        SceneObject& top = scene.Create("Top");
        top.AddComponent<StepsNothing>();
        a = &Add(top, "A");
        b = &Add(top, "B");
        c = &Add(top, "C");
    });
    engine.Load("S");
    c->StartRoutine(c->Ticks());
    a->StartRoutine(a->Ticks());
    engine.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"A step", "B step", "C step", "A routine", "C routine"}));

    events.clear();
    a->onStep = [&] {
        b->Object().SetActive(false);
        c->Object().Destroy();
        Add(*engine.FindPath("Top"), "D");
    };
    engine.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"A step", "A routine"}));

    events.clear();
    a->onStep = nullptr;
    engine.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"A step", "D step", "A routine"}));
}

}  // namespace

namespace {

struct Waiter : ComponentOf<Waiter> {
    Routine Sleeps(double seconds) { co_await Wait{seconds}; }
};
struct Mover : ComponentOf<Mover> {
    bool moving = true;
    void Step(float) override {
        if (moving) GetEngine().KeepStepping();
    }
};

/// What a program needs to sleep while the picture sits still: when the next routine is due, and
/// whether something moving by its steps wants the next one.
TEST_F(StepPassTest, TheEngineTellsWhenItNeedsItsNextStep) {
    Waiter* waiter = nullptr;
    Mover* mover = nullptr;
    engine.scenes.Register("S", [&](Scene& scene) {
        waiter = &scene.Create("Waiter").AddComponent<Waiter>();
        mover = &scene.Create("Mover").AddComponent<Mover>();
    });
    engine.Load("S");
    EXPECT_EQ(engine.NextRoutineWake(), std::numeric_limits<double>::infinity());
    waiter->StartRoutine(waiter->Sleeps(2));
    EXPECT_DOUBLE_EQ(engine.NextRoutineWake(), engine.clock.time + 2);
    engine.Step(0.5f);
    EXPECT_TRUE(engine.WantsSteps());
    mover->moving = false;
    engine.Step(0.5f);
    EXPECT_FALSE(engine.WantsSteps());
    engine.Step(1.0f);
    EXPECT_EQ(engine.NextRoutineWake(), std::numeric_limits<double>::infinity());
}

}  // namespace
