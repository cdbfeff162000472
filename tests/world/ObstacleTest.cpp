/*
 * Checks how obstacles appear, move, vanish and hurt or end the ride in the loaded Game scene.
 * Tests either let the spawner work on its own clock or use Spawned to add a chosen kind and move
 * it to a known spot before time runs. Distances are mostly set from the player, whose speed of 10
 * m/s, or zero after StopTheCharacter, decides who meets whom. Objects can be destroyed during a
 * run, so tests watch them through engine::Ref, which turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/physics/Body2D.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"
#include "world/Anda.hpp"
#include "world/Assassino.hpp"
#include "world/ControleGame.hpp"
#include "world/ControleObjetos.hpp"
#include "world/DestroyPorPos.hpp"

namespace {

/// Obstacles on Eva's beach: the spawner's dog (0), crab (1) and sandcastle (2).
class ObstacleTest : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        Estaticos3D::Logado = "Eva";
        Estaticos3D::COM3D = "S";
        h.Store().SetString("Sexo_Eva", "F");
        h.Load("Game");
        h.Steps(1);
    }
    ControleObjetos& Spawner() const { return *h.Get("Obstaculos").GetComponent<ControleObjetos>(); }
    engine::SceneObject& Player() { return *h.Engine().FindWithTag("Player"); }
    void StopTheCharacter() { Player().GetComponent<Anda>()->Velocidade = 0; }
    /// A copy of obstacle `kind` placed by the spawner, then moved to (x, z).
    engine::SceneObject& Spawned(int kind, float x, float z) {
        const int before = Spawner().NaCena();
        Spawner().Add(*Spawner().Objetos[static_cast<std::size_t>(kind)]);
        EXPECT_EQ(Spawner().NaCena(), before + 1);
        engine::SceneObject* last = nullptr;
        // There is no break: the loop keeps the last match, which is the new copy because children
        // are added at the end.
        for (const auto& object : h.Engine().ActiveScene()->Root().Children())
            if (object->tag == "inimigo") last = object.get();
        last->transform.localPosition = {x, 2, z};
        return *last;
    }
};

TEST_F(ObstacleTest, TheSpawnerKeepsToSixAtOnceOneEveryThreeSeconds) {
    StopTheCharacter();
    ASSERT_EQ(Spawner().QtdePorNivel, std::vector<int>{2});
    h.Run(2.9);
    EXPECT_EQ(Spawner().NaCena(), 0);
    h.Run(0.2);
    EXPECT_EQ(Spawner().NaCena(), 1);
    int most = 0;
    // Looks after each step, not just at the end, so even a brief seventh obstacle would show. At
    // one every 3 s, the sixth comes after about 18 s.
    for (int i = 0; i < 40 * 60; ++i) {
        h.Steps(1);
        most = std::max(most, Spawner().NaCena());
    }
    EXPECT_EQ(most, 6);
}

TEST_F(ObstacleTest, ObstaclesArePlacedAheadFacingTheCharacterAndNoneWhilePaused) {
    Estaticos3D::Pausa = true;
    h.Run(10);
    EXPECT_EQ(Spawner().NaCena(), 0);
    Estaticos3D::Pausa = false;
    // Ten paused seconds would have held three spawns; exactly one now shows that they are not
    // made up for.
    h.Run(3.05);
    ASSERT_EQ(Spawner().NaCena(), 1);
    const engine::SceneObject* obstacle = nullptr;
    for (const auto& object : h.Engine().ActiveScene()->Root().Children())
        if (object->tag == "inimigo") obstacle = object.get();
    const glm::vec3 at = obstacle->WorldPosition();
    const glm::vec3 player = Player().WorldPosition();
    EXPECT_GE(at.x, 245);
    EXPECT_LE(at.x, 264);
    // The extra metre covers the gap closing between the spawn and this look: 0.05 s at 10 m/s for
    // the skater plus 4 m/s for a dog is 0.7 m.
    EXPECT_GE(at.z - player.z, 150 - 1);
    EXPECT_LE(at.z - player.z, 249 + 1);
    const glm::vec3 facing = obstacle->transform.localRotation * glm::vec3{0, 0, 1};
    EXPECT_LT(facing.z, -0.9f);  // towards the character, behind it on the course
}

TEST_F(ObstacleTest, ObstaclesWalkWhilePausedAndGoOnceBehindTheCharacter) {
    engine::SceneObject& dog = Spawned(0, 255, Player().WorldPosition().z + 40);
    const engine::Ref<engine::SceneObject> ref(&dog);
    Estaticos3D::Pausa = true;
    const float z = dog.WorldPosition().z;
    h.Run(1);
    EXPECT_NEAR(dog.WorldPosition().z, z - 4, 0.2f);  // 4 m/s towards the character, paused or not
    dog.transform.localPosition.z = Player().WorldPosition().z - 1;
    // After this run only ref may be used, as dog names an object that is destroyed during it.
    h.Run(1.05);
    EXPECT_FALSE(ref);
}

TEST_F(ObstacleTest, TheCrabScuttlesAcrossAndAHandPlacedObstacleIsNeverRemovedByPlace) {
    StopTheCharacter();
    engine::SceneObject& crab = Spawned(1, 255, Player().WorldPosition().z + 30);
    const float x = crab.WorldPosition().x;
    h.Run(1);
    EXPECT_GT(std::abs(crab.WorldPosition().x - x), 1.5f);  // sideways, 2.5 m/s after its turn
    // An empty Tempo makes the crab count as placed by hand, which turns off the removal seen for
    // the dog, even 20 m behind.
    crab.GetComponent<DestroyPorPos>()->Tempo = {};
    const engine::Ref<engine::SceneObject> ref(&crab);
    crab.transform.localPosition.z = Player().WorldPosition().z - 20;
    h.Run(3);
    EXPECT_TRUE(ref);
}

TEST_F(ObstacleTest, TwoObstaclesThatMeetBothVanish) {
    StopTheCharacter();
    const float z = Player().WorldPosition().z + 30;
    const engine::Ref<engine::SceneObject> a(&Spawned(2, 255, z));
    const engine::Ref<engine::SceneObject> b(&Spawned(2, 255.5f, z));
    h.Steps(3);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(ObstacleTest, ASpawnedObstacleHitCostsEnergyAndGoes) {
    // At 10 m/s the 4 m are covered in about 0.4 s, within the run below; one hit takes 0.1 from
    // the full bar.
    const engine::Ref<engine::SceneObject> castle(&Spawned(2, 255, Player().WorldPosition().z + 4));
    h.Run(0.6);
    EXPECT_FALSE(castle);
    EXPECT_FLOAT_EQ(h.Get("Controle").GetComponent<ControleGame>()->Valor(0), 0.9f);
}

TEST_F(ObstacleTest, ABarrierEndsTheRideInTheHappyEnd) {
    Estaticos3D::FIM = false;
    engine::SceneObject* barrier = nullptr;
    for (const auto& object : h.Get("Perigos").Children())
        if (object->GetComponent<Assassino>()) barrier = object.get();
    ASSERT_NE(barrier, nullptr);
    Player().transform.localPosition = barrier->WorldPosition() - glm::vec3{0, 0, 5};
    h.Run(1);
    EXPECT_EQ(h.TopScene(), "Fim");
    EXPECT_TRUE(Estaticos3D::FIM);
}

TEST_F(ObstacleTest, TheBarriersLeaveRoomToSkatePast) {
    for (const auto& object : h.Get("Perigos").Children()) {
        if (!object->GetComponent<Assassino>()) continue;
        const float x = object->WorldPosition().x, half = object->GetComponent<engine::Body2D>()->size.x / 2;
        // At least one side, measured from x 241 or x 269, must leave over 3 m. A barrier 20 m
        // wide at 255 starts at 245 and leaves 4 m.
        EXPECT_TRUE(x - half - 241 > 3 || 269 - (x + half) > 3) << "at x " << x;
    }
}

}  // namespace
