/*
 * Checks how the engine builds, replaces, stacks and closes scenes, and what becomes of objects
 * and the references to them. The fixture registers a scene with an active and a hidden object, a
 * plain one, and one whose builder throws. Components write their lifecycle calls to a shared
 * list, so their order can be compared as text. The last tests hold back a scene's files and count
 * calls to a mixer, to follow what happens when files arrive late.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Engine.hpp"

using namespace engine;

namespace {

// Reports its lifecycle calls to `events`, which must be set before the first of them. Setting it
// just after AddComponent in a builder is early enough, since the create calls come once the whole
// scene is built.
struct Lifecycle : ComponentOf<Lifecycle> {
    std::vector<std::string>* events = nullptr;
    Ref<SceneObject> target;
    void OnCreate() override { events->push_back("create " + Object().name); }
    void OnEnable() override { events->push_back("enable " + Object().name); }
    void OnDisable() override { events->push_back("disable " + Object().name); }
    // Called on the copy when an object is cloned. The map turns a reference to an object inside
    // the cloned tree into its copy and leaves one to an outside object as it was.
    void RemapRefs(const CloneMap& map) override { target = map.Map(target); }
};

class SceneTest : public ::testing::Test {
protected:
    std::vector<std::string> events;  // outlives the engine, whose scenes report to it as they close
    Engine engine{EngineServices{}};

    void SetUp() override {
        // Quiet messages are still recorded, and the tests look them up with Contains.
        engine.log.SetQuiet(true);
        engine.scenes.Register("A", [&](Scene& scene) {
            SceneObject& parent = scene.Create("Parent");
            parent.AddComponent<Lifecycle>().events = &events;
            SceneObject& hidden = parent.CreateChild("Hidden");
            hidden.AddComponent<Lifecycle>().events = &events;
            // Hidden before the scene is finished, so it gets its create call but no enable until
            // a test activates it.
            hidden.SetActive(false);
        });
        engine.scenes.Register("B", [](Scene& scene) { scene.Create("InB"); });
        engine.scenes.Register("Broken", [](Scene&) { throw std::runtime_error("content/x.json: file is missing"); });
    }
};

TEST_F(SceneTest, BuiltSceneGetsCreateForAllThenEnableForActiveOnes) {
    engine.Load("A");
    EXPECT_EQ(events, (std::vector<std::string>{"create Parent", "create Hidden", "enable Parent"}));
    engine.Find("Parent")->FindChild("Hidden")->SetActive(true);
    EXPECT_EQ(events.back(), "enable Hidden");
    engine.Load("B");
    // The parent is the last to report as A closes, so anything its child reports has to come
    // earlier.
    EXPECT_EQ(events.back(), "disable Parent");
}

TEST_F(SceneTest, UnknownOrBrokenScenesAreLoggedAndTheCurrentSceneStays) {
    engine.Load("A");
    engine.Load("Game7");
    // The builder throws during this call, but the exception ends in the log and does not reach
    // the caller.
    engine.Load("Broken");
    ASSERT_EQ(engine.LoadedScenes().size(), 1u);
    EXPECT_EQ(engine.TopScene()->Name(), "A");
    EXPECT_TRUE(engine.log.Contains("no scene named \"Game7\""));
    EXPECT_TRUE(engine.log.Contains("content/x.json: file is missing"));
}

TEST_F(SceneTest, ScenesLoadedOnTopAddToTheLoadedOnesAndUnloadAlone) {
    engine.Load("A");
    engine.LoadOnTop("B");
    EXPECT_EQ(engine.LoadedScenes().size(), 2u);
    EXPECT_NE(engine.Find("InB"), nullptr);
    engine.Unload("B");
    ASSERT_EQ(engine.LoadedScenes().size(), 1u);
    EXPECT_EQ(engine.Find("InB"), nullptr);
}

TEST_F(SceneTest, CloneCopiesComponentsAndPointsInnerReferencesIntoTheCopy) {
    engine.Load("A");
    SceneObject& outside = engine.TopScene()->Create("Outside");
    // Made outside any scene, so the template itself is not live; only the copy that Instantiate
    // puts into the scene is.
    SceneObject original("Template");
    SceneObject& inner = original.CreateChild("Inner");
    auto& component = original.AddComponent<Lifecycle>();
    component.events = &events;
    component.target = &inner;
    auto& pointingOut = inner.AddComponent<Lifecycle>();
    pointingOut.events = &events;
    pointingOut.target = &outside;

    SceneObject& copy = engine.Instantiate(original);
    const auto* copied = copy.GetComponent<Lifecycle>();
    EXPECT_EQ(copied->target.get(), copy.FindChild("Inner"));
    EXPECT_EQ(copy.FindChild("Inner")->GetComponent<Lifecycle>()->target.get(), &outside);
    EXPECT_TRUE(copy.IsLive());
    EXPECT_FALSE(original.IsLive());
}

TEST_F(SceneTest, RefsEmptyWhenTheirTargetIsDestroyedAtTheEndOfTheStep) {
    engine.Load("A");
    struct Destroyer : ComponentOf<Destroyer> {
        Ref<SceneObject> victim;
        bool seenDuringStep = false;
        void Step(float) override {
            if (!victim) return;
            victim->Destroy();
            // Read straight after Destroy, when the reference still holds; it empties only once
            // the step has ended.
            seenDuringStep = static_cast<bool>(victim);
        }
    };
    auto& destroyer = engine.TopScene()->Create("D").AddComponent<Destroyer>();
    destroyer.victim = engine.Find("Parent");
    engine.Step(1.0f / 60);
    EXPECT_TRUE(destroyer.seenDuringStep);
    EXPECT_FALSE(destroyer.victim);
}

/// Loads whose files come later: each scene's answer is set by the test, as the browser's fetches would.
TEST_F(SceneTest, ALoadWaitsForItsFilesWithTheChangesAfterItAndIsDroppedWhenTheyCannotCome) {
    std::map<std::string, SceneFiles> files{{"B", SceneFiles::Coming}};
    std::vector<std::string> asked;
    // Looks the answer up at each call, so changing `files` later changes what the engine hears.
    // Scenes not in the map count as here.
    engine.sceneFiles = [&](const std::string& scene) {
        asked.push_back(scene);
        return files.count(scene) ? files[scene] : SceneFiles::Here;
    };
    engine.Load("A");
    engine.Load("B");
    engine.LoadOnTop("A");  // asked after B: waits behind it
    EXPECT_TRUE(engine.LoadWaiting());
    engine.Step(1.0f / 60);  // the loaded scene plays on while B waits
    ASSERT_EQ(engine.LoadedScenes().size(), 1u);
    EXPECT_EQ(engine.TopScene()->Name(), "A");
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "B"), 3) << "asked at the load, at the change after it and at the step's end";

    files["B"] = SceneFiles::Here;
    // The waiting changes run in the order they were asked: B replaces the loaded A, then a new A
    // goes on top, which gives B, A.
    engine.FilesArrived();  // outside a step: at once
    EXPECT_FALSE(engine.LoadWaiting());
    ASSERT_EQ(engine.LoadedScenes().size(), 2u);
    EXPECT_EQ(engine.LoadedScenes()[0]->Name(), "B");
    EXPECT_EQ(engine.LoadedScenes()[1]->Name(), "A");
    EXPECT_TRUE(engine.log.Contains("the scene \"B\" waits for its files"));

    files["A"] = SceneFiles::Missing;
    engine.Load("A");
    // Takes away the A left on top from before. The dropped load replaced nothing, so B remains.
    engine.Unload("A");  // what comes after a dropped load still happens
    EXPECT_FALSE(engine.LoadWaiting());
    ASSERT_EQ(engine.LoadedScenes().size(), 1u);
    EXPECT_EQ(engine.TopScene()->Name(), "B");
    EXPECT_TRUE(engine.log.Contains("the files of the scene \"A\" could not be fetched"));
}

TEST_F(SceneTest, FilesArrivingAsksTheMixerForTheMusicAgain) {
    struct Counting : Mixer {
        // Points to a count in the test, because the engine takes ownership of the mixer and the
        // test keeps no handle to it.
        int* retries;
        explicit Counting(int* count) : retries(count) {}
        PlayHandle Play(const SoundClip&) override { return {}; }
        void Stop(PlayHandle) override {}
        void SetPaused(bool) override {}
        bool Paused() const override { return false; }
        void RetryMusic() override { ++*retries; }
    };
    int retries = 0;
    engine.SetMixer(std::make_unique<Counting>(&retries));
    engine.FilesArrived();
    EXPECT_EQ(retries, 1);
}

}  // namespace
