/*
 * Plays the world scene frame by frame and checks how the character moves, turns, pauses and loses
 * energy. SetUp loads the scene for one player; input arrives as pointer events on the joystick or
 * as a held keyboard axis. Effects are read back from the character's transform, the joystick, the
 * shared state, the mixer and the store. Input and flags take effect on a step, so the tests step
 * before they measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Body2D.hpp"
#include "engine/platform/Animator.hpp"
#include "engine/ui/Joystick.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"
#include "world/ControleGame.hpp"

namespace {

/// The character skating the beach: forward on its own, turned by the joystick and the keyboard.
class CharacterTest : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        Estaticos3D::Logado = "Caio";
        Estaticos3D::COM3D = "S";
        h.Store().SetString("Sexo_Caio", "M");
        h.Load("Game");
        h.Steps(1);
    }
    engine::SceneObject& Player() { return *h.Engine().FindWithTag("Player"); }
    float Heading() {
        const glm::vec3 forward = Player().transform.localRotation * glm::vec3{0, 0, 1};
        // 0 looks along +z and 90 along +x, since atan2 takes x first; the result lies between
        // -180 and 180.
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    glm::vec2 JoystickCentre() {
        glm::vec2 centre;
        std::string error;
        EXPECT_TRUE(engine::PointerSimulator(h.Engine()).CenterOf("Joystick", centre, error)) << error;
        return centre;
    }
    /// The finger down on the joystick and moved `offset` pixels from its middle (y up).
    void HoldJoystick(glm::vec2 offset) {
        const glm::vec2 centre = JoystickCentre();
        h.Engine().PostPointer({engine::PointerEvent::Kind::Down, centre});
        h.Engine().PostPointer({engine::PointerEvent::Kind::Move, centre + offset});
        // No Up is posted, so the joystick stays held through later steps until ReleaseJoystick.
        h.Steps(1);
    }
    void ReleaseJoystick() {
        h.Engine().PostPointer({engine::PointerEvent::Kind::Up, JoystickCentre()});
        h.Steps(1);
    }
    float Energy() const { return h.Get("Controle").GetComponent<ControleGame>()->Valor(0); }
    /// A plain solid body tagged `tag` a few metres ahead of the character.
    engine::SceneObject& BodyAhead(const std::string& tag) {
        auto obstacle = std::make_unique<engine::SceneObject>("Obstaculo");
        obstacle->tag = tag;
        // Along +z, the way the character faces at the start; after a turn the body would no
        // longer lie in its path.
        obstacle->transform.localPosition = Player().WorldPosition() + glm::vec3{0, 0, 3};
        auto& body = obstacle->AddComponent<engine::Body2D>();
        body.plane = engine::Plane::Ground;
        body.type = engine::Body2D::Type::Static;
        body.size = {1, 1};
        return h.Engine().ActiveScene()->Add(std::move(obstacle));  // live with its settings
    }
};

TEST_F(CharacterTest, RunsStraightAheadAtItsSpeed) {
    const glm::vec3 start = Player().WorldPosition();
    h.Run(2);
    // 20 units in 2 s make 10 units a second, so the obstacle tests reach a body 3 units ahead
    // within their half second.
    EXPECT_NEAR(Player().WorldPosition().z - start.z, 20, 0.2f);
    EXPECT_NEAR(Player().WorldPosition().x, start.x, 1e-3f);
}

struct Turn {
    const char* name;
    glm::vec2 joystick;  // offset of the finger in reaches of the knob, or none
    float keyboard;
    // Joystick x counts twice and the keyboard once: full right against a keyboard held left gives
    // 2 - 1 = 1.
    float degreesPerFrame;
};
class CharacterTurnTest : public CharacterTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(CharacterTurnTest, TurnsByTheKeyboardAxisPlusTwiceTheJoystickEachFrame) {
    const Turn& turn = GetParam();
    h.Engine().axes.SetHeld(turn.keyboard);
    h.Run(0.5);  // the keyboard axis is fully on after a third of a second
    // A thousand pixels lie past the knob's reach, so the joystick reads full; at zero no finger
    // goes down at all.
    if (turn.joystick != glm::vec2{0, 0}) HoldJoystick(turn.joystick * 1000.f);
    h.Steps(1);
    const float before = Heading();
    h.Steps(10);
    // std::remainder brings the difference into -180 to 180, so a turn from 170 to -170 counts as
    // 20 and not as -340.
    EXPECT_NEAR(std::remainder(Heading() - before, 360.f), 10 * turn.degreesPerFrame, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterTurnTest,
                         ::testing::Values(Turn{"NothingHeldRunsStraight", {0, 0}, 0, 0},
                                           Turn{"JoystickFullRight", {1, 0}, 0, 2},
                                           Turn{"JoystickFullLeft", {-1, 0}, 0, -2},
                                           Turn{"KeyboardRight", {0, 0}, 1, 1},
                                           Turn{"JoystickRightKeyboardLeft", {1, 0}, -1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, TheJoystickReadsZeroWhenReleasedAndNeverMoreThanOne) {
    auto& joystick = *h.Get("Joystick").GetComponent<engine::Joystick>();
    HoldJoystick({3000, 3000});
    EXPECT_NEAR(glm::length(joystick.Movement()), 1, 1e-4f);
    // The reading has length 1 on the diagonal, so x is about 0.71 and eixoX about 1.41.
    EXPECT_NEAR(Estaticos3D::eixoX, 2 * joystick.Movement().x, 1e-5f);
    EXPECT_GT(h.Get("Canvas/Joystick/Pino").rect->anchoredPosition.x, 0);
    ReleaseJoystick();
    EXPECT_EQ(joystick.Movement(), glm::vec2(0, 0));
    EXPECT_EQ(Estaticos3D::eixoX, 0);
    EXPECT_EQ(h.Get("Canvas/Joystick/Pino").rect->anchoredPosition, glm::vec2(0, 0));
}

TEST_F(CharacterTest, TheSandsEdgesKeepItOnTheBeach) {
    HoldJoystick({-1000, 0});
    h.Run(30);
    EXPECT_GE(Player().WorldPosition().x, 241 - 1e-3f);
    EXPECT_LE(Player().WorldPosition().x, 269 + 1e-3f);
}

TEST_F(CharacterTest, APausedCharacterStandsStillWithItsAnimationAndSoundHeld) {
    auto& animator = *Player().GetComponentInChildren<engine::Animator>();
    Estaticos3D::Pausa = true;
    h.Steps(1);
    // Taken after the step that applies the pause, so the second that follows must change nothing.
    const glm::vec3 at = Player().WorldPosition();
    const float pose = animator.Time();
    h.Run(1);
    EXPECT_EQ(Player().WorldPosition(), at);
    EXPECT_FALSE(animator.enabled);
    EXPECT_EQ(animator.Time(), pose);
    EXPECT_TRUE(h.Engine().GetMixer().Paused());
    Estaticos3D::Pausa = false;
    // Either flag holds the mixer, but only Pausa holds the animator, so this step frees the
    // animation and not the sound.
    Estaticos3D::SOMPAUSADO = true;
    h.Steps(1);
    EXPECT_TRUE(animator.enabled);
    EXPECT_TRUE(h.Engine().GetMixer().Paused());  // muted by the sound button
    Estaticos3D::SOMPAUSADO = false;
    h.Steps(1);
    EXPECT_FALSE(h.Engine().GetMixer().Paused());
}

TEST_F(CharacterTest, HittingAnObstacleRemovesItAndCostsEnergyWithAFlash) {
    engine::SceneObject& obstacle = BodyAhead("inimigo");
    // Ref turns false once its object is destroyed; the plain reference must not be used after the
    // run.
    const engine::Ref<engine::SceneObject> ref(&obstacle);
    h.Run(0.5);
    EXPECT_FALSE(ref);
    // One hit takes 0.1 from a full 1, and the store must hold the new value under the player's
    // key.
    EXPECT_FLOAT_EQ(Energy(), 0.9f);
    EXPECT_FLOAT_EQ(h.Store().GetFloat("Caio_Energia"), 0.9f);
    EXPECT_NE(h.Engine().Find("Batida"), nullptr);
    h.Run(1);
    EXPECT_EQ(h.Engine().Find("Batida"), nullptr);  // the flash has gone
}

TEST_F(CharacterTest, OtherBodiesAndObstaclesMetWhilePausedCostNothing) {
    const engine::Ref<engine::SceneObject> other(&BodyAhead("Untagged"));
    // The body stands in the path just as an obstacle would; its tag is what keeps it from costing
    // energy.
    h.Run(0.5);
    EXPECT_TRUE(other);
    EXPECT_FLOAT_EQ(Energy(), 1);

    engine::SceneObject& obstacle = BodyAhead("inimigo");
    const engine::Ref<engine::SceneObject> ref(&obstacle);
    // Set before the body is moved onto the character and before the next step, so the two meet
    // only while paused.
    Estaticos3D::Pausa = true;
    obstacle.transform.localPosition = Player().WorldPosition();  // right on the standing character
    h.Run(0.5);
    EXPECT_TRUE(ref);
    EXPECT_FLOAT_EQ(Energy(), 1);
}

}  // namespace
