/*
 * Checks the start screen's component and the way on from it: Start leads to Gameplay, and
 * Gameplay's Play to the profile menu. Each step replaces the scene before it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "screens/StartGame.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(StartGameTest, OnCreationTheGameRunsAtNormalSpeedAndTakesTheSceneName) {
    Harness h;
    // Stopped on purpose, so the 1 read below can come only from the load.
    h.Engine().clock.timeScale = 0;
    h.Load("Start");
    EXPECT_EQ(h.Engine().clock.timeScale, 1);
    EXPECT_EQ(h.Get("Controle").GetComponent<StartGame>()->ProximaCena, "Start");
}

TEST(StartGameTest, TheButtonDoesNothingButLoadGameplay) {
    Harness h;
    h.Load("Start");
    // What the scene had put on the button before the component took it over is gone.
    bool other = false;
    // OnCreate has already run with the scene, so it is called again by hand after this listener
    // is added, to show that it clears earlier listeners.
    h.Get("BtnStart").GetComponent<engine::Button>()->onClick.Add([&other](engine::SceneObject&) { other = true; });
    h.Get("Controle").GetComponent<StartGame>()->OnCreate();
    h.Click("BtnStart");
    EXPECT_FALSE(other);
    EXPECT_EQ(h.TopScene(), "Gameplay");
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
}

TEST(StartGameTest, GameplayFollowsTheLanguageAndPlayOpensTheProfileMenu) {
    Harness h;
    h.Load("Gameplay");
    EXPECT_EQ(h.Text("Play"), "Let's play!");
    h.Click("Lang1");
    EXPECT_EQ(Estaticos3D::IDIOMA, 1);
    EXPECT_EQ(h.Text("Play"), "Vamos jogar!");
    EXPECT_EQ(h.Text("Titulo"), "Como jogar");
    h.Click("Play");
    EXPECT_EQ(h.TopScene(), "Main");
}

}  // namespace
