/*
 * Checks the calls and movements that the physics step produces for areas and bodies, both on the
 * canvas and on the ground plane. Listener components write each call to one shared list, so the
 * tests compare whole sequences. Most tests register a small scene, load it, run a fixed number of
 * physics steps and then read the list or the objects' positions. Time moves only through those
 * steps, which makes the runs repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/Physics.hpp"

using namespace engine;

namespace {

/// Writes every physics call its object gets as "<object> enter|stay|exit|touch <other>".
struct Listener : ComponentOf<Listener> {
    std::vector<std::string>* calls = nullptr;
    // Runs after the call is recorded, so a test can destroy or change objects in the middle of a
    // physics step and still see the call that led to it.
    std::function<void(SceneObject&)> onEnter;
    void Record(const char* what, const SceneObject& other) { calls->push_back(Object().name + " " + what + " " + other.name); }
    void OnTriggerEnter(SceneObject& other) override {
        Record("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(SceneObject& other) override { Record("stay", other); }
    void OnTriggerExit(SceneObject& other) override { Record("exit", other); }
    void OnContact(SceneObject& other) override { Record("touch", other); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Declared before the engine so that it outlives it, since the listeners in its scenes hold a
    // pointer to this list.
    std::vector<std::string> calls;
    Engine engine{EngineServices{}};

    /// A box of `size` canvas units at `at` under the scene's layout root, with a body and a listener.
    SceneObject& Box(SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, bool area) {
        SceneObject& object = parent.CreateChild(name);
        object.rect = LayoutRect::At({0.5f, 0.5f}, at, size);
        // Either kind only senses overlap. The body is made a sensor so that boxes overlap freely
        // instead of pushing each other apart.
        if (area)
            object.AddComponent<TriggerArea>();
        else
            object.AddComponent<Body2D>().sensor = true;
        object.AddComponent<Listener>().calls = &calls;
        return object;
    }
    SceneObject& Root(Scene& scene) {
        SceneObject& root = scene.Create("Raiz");
        root.rect = LayoutRect{};
        // A fixed size gives the children, which are anchored at its middle, a known frame for
        // their positions.
        root.rect->sizeDelta = {2000, 1000};
        return root;
    }
    void PhysicsSteps(int count) {
        // Each engine step lasts exactly one physics step, so the count given is the number of
        // times overlaps are looked at.
        for (int i = 0; i < count; ++i) engine.Step(Clock::physicsStep);
    }
    // Sets the layout position directly, without a velocity, so the body has to follow its object.
    void Move(const std::string& name, glm::vec2 at) { engine.FindPath(name)->rect->anchoredPosition = at; }
};

TEST_F(PhysicsTest, AnAreaReportsEnterThenStayEachStepThenExitToBothObjects) {
    engine.scenes.Register("S", [&](Scene& scene) {
        SceneObject& root = Root(scene);
        Box(root, "Alvo", {0, 0}, {200, 200}, true);
        Box(root, "Peca", {600, 0}, {100, 100}, false);
    });
    engine.Load("S");
    // The area reaches 100 to each side of the middle and the piece begins at 550, so they are far
    // apart.
    PhysicsSteps(2);
    EXPECT_TRUE(calls.empty());
    Move("Peca", {50, 0});
    // At 50 the piece covers 0 to 100, inside the area. The first step gives the enter and the
    // other two a stay each.
    PhysicsSteps(3);
    Move("Peca", {600, 0});
    // The exit comes once, and the second step shows that nothing follows it.
    PhysicsSteps(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Alvo enter Peca", "Peca enter Alvo", "Alvo stay Peca", "Peca stay Alvo",
                                               "Alvo stay Peca", "Peca stay Alvo", "Alvo exit Peca", "Peca exit Alvo"}));
}

TEST_F(PhysicsTest, NoCallReachesAnObjectDestroyedOrHiddenOnTheWay) {
    engine.scenes.Register("S", [&](Scene& scene) {
        SceneObject& root = Root(scene);
        Box(root, "Alvo", {0, 0}, {200, 200}, true).GetComponent<Listener>()->onEnter = [](SceneObject& other) {
            other.Destroy();
        };
        Box(root, "Peca", {50, 0}, {100, 100}, false);
        Box(root, "Outra", {0, 50}, {100, 100}, false);
    });
    engine.Load("S");
    PhysicsSteps(1);  // the area destroys each piece it meets; the destroyed pieces hear nothing
    // The order in which the two pieces are met is not part of what is checked, so the calls are
    // sorted first.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"Alvo enter Outra", "Alvo enter Peca"}));
    calls.clear();
    // With both pieces gone the area must report neither a stay nor a late exit.
    PhysicsSteps(3);
    EXPECT_TRUE(calls.empty());

    engine.scenes.Register("T", [&](Scene& scene) {
        SceneObject& root = Root(scene);
        Box(root, "Alvo", {0, 0}, {200, 200}, true);
        Box(root, "Peca", {50, 0}, {100, 100}, false);
    });
    engine.Load("T");
    PhysicsSteps(1);
    // Drops the enter calls, so that what follows holds only calls made after the piece is hidden.
    calls.clear();
    engine.FindPath("Peca")->SetActive(false);  // a hidden piece has no body: no exit, no stay
    PhysicsSteps(2);
    EXPECT_TRUE(calls.empty());
}

/// Solid balls pushed at each other: their objects follow their bodies, the first touch is reported to
/// both, and the same start gives the same run, to the last bit.
TEST_F(PhysicsTest, DynamicBodiesMoveTheirObjectsAndTheSameStartGivesTheSameRun) {
    // Builds the whole scene again on each call and returns the calls with the final x positions,
    // so two runs share nothing but the engine.
    const auto run = [&] {
        calls.clear();
        engine.scenes.Register("S", [&](Scene& scene) {
            SceneObject& root = Root(scene);
            for (int i = 0; i < 3; ++i) {
                SceneObject& ball = root.CreateChild("Bola" + std::to_string(i));
                // The balls start at x -400, -100 and 200, each 10 higher than the last, so the
                // hits are slightly off centre. With a diameter of 80 they begin 220 apart, edge
                // to edge, along x.
                ball.rect = LayoutRect::At({0.5f, 0.5f}, {-400.0f + 300 * i, 10.0f * i}, {80, 80});
                // Not made a sensor, unlike the bodies from Box, so these balls really collide.
                auto& body = ball.AddComponent<Body2D>();
                body.shape = Body2D::Shape::Circle;
                body.restitution = 0.8f;
                ball.AddComponent<Listener>().calls = &calls;
            }
        });
        engine.Load("S");
        // Only the first ball is pushed, so the others can move only by being hit.
        engine.FindPath("Bola0")->GetComponent<Body2D>()->SetVelocity({600, 0});
        PhysicsSteps(60);
        std::vector<float> at;
        for (int i = 0; i < 3; ++i) at.push_back(engine.FindPath("Bola" + std::to_string(i))->rect->anchoredPosition.x);
        return std::make_pair(calls, at);
    };
    const auto first = run();
    EXPECT_FALSE(first.first.empty());
    EXPECT_NE(std::find(first.first.begin(), first.first.end(), "Bola0 touch Bola1"), first.first.end());
    // The last ball started at 200, so being further right means the push reached it through the
    // middle one.
    EXPECT_GT(first.second[2], 200.0f);  // the push went down the line
    // Compares the floats exactly, and the order of calls too, with no tolerance.
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsTest, TheGroundPlaneUsesXAndZInMetres) {
    engine.scenes.Register("S", [&](Scene& scene) {
        SceneObject& area = scene.Create("Quiosque");
        // The area is 3 above the player's height. The ground plane leaves y out, so they can
        // still meet.
        area.transform.localPosition = {255, 3, 40};
        auto& trigger = area.AddComponent<TriggerArea>();
        trigger.plane = Plane::Ground;
        trigger.size = {4, 4};
        area.AddComponent<Listener>().calls = &calls;
        SceneObject& player = scene.Create("Player");
        player.transform.localPosition = {255, 0, 30};
        auto& body = player.AddComponent<Body2D>();
        body.plane = Plane::Ground;
        body.size = {1, 1};
        player.AddComponent<Listener>().calls = &calls;
    });
    engine.Load("S");
    // The second part of the velocity is z on this plane, not y.
    engine.FindPath("Player")->GetComponent<Body2D>()->SetVelocity({0, 5});
    PhysicsSteps(100);  // two seconds at 5 m/s along z
    // From z 30, two seconds at 5 give 40, the middle of the area. The player's front edge reaches
    // the area's near side, at 38, after 7.5 metres.
    EXPECT_NEAR(engine.FindPath("Player")->transform.localPosition.z, 40, 0.1f);
    // Writing the body's position back to the object must leave its height alone.
    EXPECT_EQ(engine.FindPath("Player")->transform.localPosition.y, 0);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Quiosque enter Player");
}

TEST_F(PhysicsTest, ABodyTurnedAboutYTurnsOnTheGround) {
    // A long, thin area across the course, turned a quarter to the right: it lies along z and meets
    // a body passing 1.5 m beside its middle.
    for (const float turn : {0.f, 90.f, 135.f}) {
        calls.clear();
        engine.scenes.Register("S", [&](Scene& scene) {
            SceneObject& area = scene.Create("Barreira");
            area.transform.SetLocalEuler({0, turn, 0});
            auto& trigger = area.AddComponent<TriggerArea>();
            trigger.plane = Plane::Ground;
            // The size is given as x and then z, before the turn is applied.
            trigger.size = {6, 0.5f};
            area.AddComponent<Listener>().calls = &calls;
            SceneObject& probe = scene.Create("Sonda");
            probe.transform.localPosition = {0, 0, 1.5f};
            auto& body = probe.AddComponent<Body2D>();
            body.plane = Plane::Ground;
            body.size = {0.5f, 0.5f};
        });
        engine.Load("S");
        // Nothing moves here, so an overlap shows at once if the turn was carried over.
        PhysicsSteps(2);
        // The comparison is exact because the value comes straight from the list above, not from a
        // calculation.
        EXPECT_EQ(!calls.empty(), turn == 90.f) << "turned " << turn;
    }
}

}  // namespace
