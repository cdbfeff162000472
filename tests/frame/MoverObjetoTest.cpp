/*
 * Sends a guard along a path and checks its position, heading and next waypoint after simulated
 * seconds. Patrol builds the path and the guard in one scene and sets the three switches that the
 * tests vary. The waypoints lie at z = 0, 10 and 20, so at 5 m/s the way out takes about 4 s and a
 * full lap about 8 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "frame/MoverObjeto.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// A patrol along three waypoints 10 m apart on the ground, at 5 m/s.
class MoverObjetoTest : public ::testing::Test {
protected:
    Harness h;

    MoverObjeto& Patrol(bool start, bool vaiParar, bool rotaciona) {
        h.Engine().scenes.Register("Patrulha", [=](engine::Scene& scene) {
            engine::SceneObject& path = scene.Create("Caminho");
            auto& points = path.AddComponent<EditorPoints>();
            for (int i = 0; i < 3; ++i)
                path.CreateChild("Ponto" + std::to_string(i)).transform.localPosition = {0, 0, 10.f * static_cast<float>(i)};
            // Has to follow the loop, since it gathers the children that exist by then.
            points.TakeChildren();
            engine::SceneObject& guard = scene.Create("Guarda");
            auto& mover = guard.AddComponent<MoverObjeto>();
            mover.scriptPoints = &points;
            mover.Velocidade = 5;
            // The mover stores the opposite of `start`: it moves while `parar` is false.
            mover.parar = !start;
            mover.VaiParar = vaiParar;
            mover.Rotaciona = rotaciona;
        });
        h.Load("Patrulha");
        return *h.Get("Guarda").GetComponent<MoverObjeto>();
    }
    glm::vec3 At() const { return h.Get("Guarda").transform.localPosition; }
};

TEST_F(MoverObjetoTest, ThePathIsTheChildrenInHierarchyOrder) {
    Patrol(false, false, false);
    const auto& points = h.Get("Caminho").GetComponent<EditorPoints>()->Objetos;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2]->name, "Ponto2");
}

TEST_F(MoverObjetoTest, ADefaultMoverStaysPut) {
    Patrol(false, false, false);
    h.Run(3);
    EXPECT_EQ(At(), glm::vec3(0, 0, 0));
}

TEST_F(MoverObjetoTest, VaiPararStopsAtTheLastWaypointForGood) {
    MoverObjeto& mover = Patrol(true, true, false);
    h.Run(2);
    EXPECT_NEAR(At().z, 10, 0.2f);  // 5 m/s
    // 8 s in all, twice what the 20 m need, so the guard has surely arrived.
    h.Run(6);
    EXPECT_TRUE(mover.parar);
    EXPECT_NEAR(At().z, 20, mover.distanciaReach);  // the last waypoint counts as reached from that near
    const glm::vec3 stopped = At();
    h.Run(3);
    EXPECT_EQ(At(), stopped);
}

TEST_F(MoverObjetoTest, ALoopGoesOutFacingForwardAndComesBackTurnedAbout) {
    MoverObjeto& mover = Patrol(true, false, true);
    h.Run(4.5);  // past the last waypoint, heading home
    EXPECT_EQ(mover.CurrentWayPointID, 0);
    // A half turn can read as 180 about y, or as 180 about x together with z. The sum of x and y
    // is 180 in both cases.
    EXPECT_NEAR(std::abs(h.Get("Guarda").transform.LocalEuler().y) + std::abs(h.Get("Guarda").transform.LocalEuler().x), 180, 0.1f);
    EXPECT_LT(At().z, 20);
    // After 9 s the guard has been home for about 1 s and is on its way to waypoint 1, facing
    // forward again.
    h.Run(4.5);  // home, and out again
    EXPECT_EQ(mover.CurrentWayPointID, 1);
    EXPECT_NEAR(h.Get("Guarda").transform.LocalEuler().y, 0, 1e-3f);
}

}  // namespace
