/*
 * Loads scenes through the harness and reads the mixer afterwards: the music name, its volume and
 * the paused flag. The loaded scene settles whether music plays, the speaking flag how loud it is,
 * and the menu's sound button sets a mute shared through Estaticos3D that outlasts scene changes.
 */
#include <gtest/gtest.h>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Graphic.hpp"
#include "screens/MenuMusic.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(MenuMusicTest, PlaysInTheMenusSoftlyAndStopsInAGameAndTheWorld) {
    Harness h;
    h.Load("Games");
    h.Run(1);
    EXPECT_NE(h.Mixer().music.find("music/menus.ogg"), std::string::npos);
    EXPECT_FLOAT_EQ(h.Mixer().musicVolume, MenuMusic::kVolume);
    h.Load("Game1");
    h.Steps(1);
    EXPECT_TRUE(h.Mixer().music.empty());
    h.Load("Main");
    // A single step, not a run: the fade has just begun, so the volume can still be caught below
    // kVolume.
    h.Steps(1);
    EXPECT_FALSE(h.Mixer().music.empty());
    EXPECT_LT(h.Mixer().musicVolume, MenuMusic::kVolume);  // it comes in softly again
    Estaticos3D::COM3D = "S";
    h.Load("Game");
    h.Steps(1);
    EXPECT_TRUE(h.Mixer().music.empty());
}

TEST(MenuMusicTest, SpeechLowersTheMusicAndItComesBackAfter) {
    Harness h;
    h.Load("Main");
    h.Run(1);
    // The flag is set by hand, so no real speech has to be timed.
    h.Mixer().speaking = true;
    h.Run(1);
    EXPECT_FLOAT_EQ(h.Mixer().musicVolume, MenuMusic::kUnderSpeech);
    EXPECT_TRUE(h.Engine().WantsSteps());  // to hear the speech end
    h.Mixer().speaking = false;
    // A tenth of a second shows the climb has started; the full second after it lets the climb
    // reach kVolume.
    h.Run(0.1);
    EXPECT_GT(h.Mixer().musicVolume, MenuMusic::kUnderSpeech);
    h.Run(1);
    EXPECT_FLOAT_EQ(h.Mixer().musicVolume, MenuMusic::kVolume);
}

TEST(MenuMusicTest, TheMenusSoundButtonMutesEverythingForTheRestOfTheRun) {
    Harness h;
    h.Load("Main");
    h.Click("BtnSomMenu");
    EXPECT_TRUE(Estaticos3D::SOMPAUSADO);
    EXPECT_TRUE(h.Mixer().Paused());
    EXPECT_EQ(h.Get("Canvas/BtnSomMenu/Icon").GetComponent<engine::Picture>()->emoji, "🔇");
    Estaticos3D::Logado = "Luna";
    h.Load("Games");
    h.Click("BtnGame3");  // the title screen clears the pause as it opens; the mute holds
    EXPECT_TRUE(h.Mixer().Paused());
    h.Load("Games");
    h.Steps(1);
    EXPECT_EQ(h.Get("Canvas/BtnSomMenu/Icon").GetComponent<engine::Picture>()->emoji, "🔇");
    h.Click("BtnSomMenu");
    EXPECT_FALSE(Estaticos3D::SOMPAUSADO);
    EXPECT_FALSE(h.Mixer().Paused());
}

}  // namespace
