/*
 * Checks when routines resume and what ends them. A recorder component runs one routine that logs
 * an event after each suspension, so the event list shows how far it got. The fixture builds a
 * one-object scene, starts the routine and then drives time with steps of a sixtieth of a second.
 * Waiting, hiding the object, destroying it and changing the scene are each tried against that
 * same routine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"

using namespace engine;

namespace {

struct Recorder : ComponentOf<Recorder> {
    std::vector<std::string>* events = nullptr;
    double waitSeconds = 2;
    bool deactivateSelf = false;
    /// Routines the routine starts of its own after its wait, before it deactivates its object.
    int helpers = 0;

    // Waits far longer than the test steps, so a helper is still pending when its object is
    // deactivated.
    Routine Helper() { co_await Wait{10}; }
    Routine Run() {
        events->push_back("start");
        co_await Wait{waitSeconds};
        events->push_back("after wait");
        for (int i = 0; i < helpers; ++i) StartRoutine(Helper());
        // The routine is still running here. It goes on to its next suspension and is not resumed,
        // so "next step" is never logged.
        if (deactivateSelf) Object().SetActive(false);
        co_await NextStep();
        events->push_back("next step");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    std::vector<std::string> events;  // outlives the engine, whose scenes report to it as they close
    Engine engine{EngineServices{}};

    // Registers and loads the scene anew on each call, then starts the routine, which runs up to
    // its first wait before this returns. Settings read after that wait, such as helpers, can
    // therefore still be changed through the returned recorder. The new object comes back through
    // holder.
    Recorder& Start(SceneObject*& holder, double seconds = 2, bool deactivateSelf = false) {
        engine.scenes.Register("S", [&](Scene& scene) {
            auto& recorder = scene.Create("Holder").AddComponent<Recorder>();
            recorder.events = &events;
            recorder.waitSeconds = seconds;
            recorder.deactivateSelf = deactivateSelf;
        });
        engine.Load("S");
        holder = engine.Find("Holder");
        auto* recorder = holder->GetComponent<Recorder>();
        recorder->StartRoutine(recorder->Run());
        return *recorder;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }
};

TEST_F(RoutineTest, WaitOfTwoSecondsEndsOnTheHundredAndTwentiethStep) {
    SceneObject* holder = nullptr;
    Start(holder);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    // 119 steps make about 1.983 seconds, just short of the wait, and the next one completes 2.
    Steps(119);
    EXPECT_EQ(events.size(), 1u);
    Steps(1);
    EXPECT_EQ(events.back(), "after wait");
    Steps(1);
    EXPECT_EQ(events.back(), "next step");
}

TEST_F(RoutineTest, ZeroWaitResumesOnTheNextStepNotTheSameOne) {
    SceneObject* holder = nullptr;
    Start(holder, 0);
    EXPECT_EQ(events.size(), 1u);
    Steps(1);
    EXPECT_EQ(events.back(), "after wait");
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
    SceneObject* holder = nullptr;
    Start(holder);
    holder->SetActive(false);
    // Switching the object back on must not revive the routine, even though 200 steps are well
    // past its wait.
    holder->SetActive(true);
    Steps(200);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectStopsThere) {
    SceneObject* holder = nullptr;
    Start(holder, 0, true);
    Steps(5);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "after wait"}));
    EXPECT_FALSE(holder->GetComponent<Recorder>()->HasRoutines());
}

TEST_F(RoutineTest, ARoutineThatStartsManyMoreAndThenStopsThemAllEndsCleanly) {
    // The routines it starts make room for themselves while it runs; it must still be where it was
    // when it stops (the sanitizer build sees a routine kept in moved storage).
    SceneObject* holder = nullptr;
    Recorder& recorder = Start(holder, 0, true);
    // Set while the routine is suspended in its zero wait, so it is in place before the loop that
    // reads it.
    recorder.helpers = 64;
    Steps(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "after wait"}));
    EXPECT_FALSE(recorder.HasRoutines());
}

TEST_F(RoutineTest, DestroyAndSceneChangeEndRoutines) {
    SceneObject* holder = nullptr;
    Start(holder);
    Ref<SceneObject> ref(holder);
    holder->Destroy();
    // Outside a step the reference empties at once, with no step needed in between.
    EXPECT_FALSE(ref);
    Steps(200);
    EXPECT_EQ(events.size(), 1u);

    // The first scene's object is gone, so this builds a new one and logs the second "start".
    Start(holder);
    engine.scenes.Register("Other", [](Scene&) {});
    engine.Load("Other");
    Steps(200);
    EXPECT_EQ(events.size(), 2u);  // two starts, nothing after
}

}  // namespace
