/*
 * Drives the games menu as a player would and checks its tiles, its buttons and the ways out of
 * it. Saved scores, language and mode are put in place before the menu loads, and results are read
 * from the top scene and the number of loaded scenes. That number tells a scene that replaced the
 * menu, which leaves one, from a scene laid over it, which makes two.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/platform/Platform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

// One saved state and the tiles it should check. Keys in stored have the form profile_Game_number;
// checked holds tile numbers.
struct CheckCase {
    const char* name;
    std::map<std::string, int> stored;
    std::set<int> checked;
};

class GamesCheckTest : public ::testing::TestWithParam<CheckCase> {
protected:
    Harness h;
};

TEST_P(GamesCheckTest, AGameIsCheckedWhenItsBestScorePasses) {
    for (const auto& [key, value] : GetParam().stored) h.Store().SetInt(key, value);
    Estaticos3D::Logado = "Maria";
    h.Load("Games");
    // Goes through all sixteen tiles, so a check mark on a game without a passing score fails as
    // well as a missing one.
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(h.Active("Check" + std::to_string(n)), GetParam().checked.count(n) == 1) << n;
}

// The pass mark lies between 6 and 7: with 7 in game 1 and 6 in game 2, only tile 1 is checked.
// The profile name in a key is case-sensitive, so maria_Game_2 gives Maria nothing.
INSTANTIATE_TEST_SUITE_P(
    Profiles, GamesCheckTest,
    ::testing::Values(
        CheckCase{"NewProfile", {}, {}}, CheckCase{"SevenAndSix", {{"Maria_Game_1", 7}, {"Maria_Game_2", 6}}, {1}},
        CheckCase{"LastGamesAndTen", {{"Maria_Game_16", 10}, {"Maria_Game_8", 7}, {"Maria_Game_3", 0}}, {8, 16}},
        CheckCase{"OtherProfilesDoNotCount", {{"Pedro_Game_1", 10}, {"maria_Game_2", 9}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GamesTest, EachTileShowsItsNumberAndShortNameInTheInterfaceLanguage) {
    const struct {
        int idioma;
        const char* seventh;
    } cases[] = {{0, "Maze"}, {1, "Labirinto"}, {2, "Laberinto"}};
    for (const auto& c : cases) {
        Harness h;
        Estaticos3D::IDIOMA = c.idioma;
        h.Load("Games");
        EXPECT_EQ(h.Text("Canvas/Grade/BtnGame7/Label"), c.seventh);
        EXPECT_EQ(h.Text("Canvas/Grade/BtnGame7/Numero"), "7");
        // The other names only have to be present; the exact text is compared for tile 7 alone.
        for (int n = 1; n <= 16; ++n) EXPECT_FALSE(h.Text("Canvas/Grade/BtnGame" + std::to_string(n) + "/Label").empty()) << n;
    }
}

TEST(GamesTest, AGameButtonOpensItsTitleScreen) {
    Harness h;
    h.Load("Games");
    h.Click("BtnGame5");
    EXPECT_EQ(Estaticos3D::GameAtual, 5);
    EXPECT_EQ(h.TopScene(), "Titulo");
    // A single loaded scene shows that the title screen replaced the menu.
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
    EXPECT_EQ(h.Text("Info"), "Get fish and other animals for the City Aquarium. Choose the correct alternatives.");
}

TEST(GamesTest, TheScoreButtonOpensTheScoreBoardOnTop) {
    Harness h;
    h.Load("Games");
    h.Click("BtnScore");
    EXPECT_EQ(h.TopScene(), "Pontuacao");
    // The menu stays loaded beneath the score board, ready to be uncovered.
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 2u);
}

TEST(GamesTest, TheHelpButtonOpensHowToPlayInThePlayersLanguage) {
    const char* const folders[] = {"/help/en/", "/help/pt/", "/help/es/"};
    for (int idioma = 0; idioma < 3; ++idioma) {
        Harness h;
        Estaticos3D::IDIOMA = idioma;
        h.Load("Games");
        EXPECT_EQ(h.Text("BtnAjuda"), "?");
        h.Click("BtnAjuda");
        const std::string& opened = h.Platform().opened;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check. The folders between it and the help path are left open.
        EXPECT_EQ(opened.rfind("file:///", 0), 0u) << opened;
        EXPECT_NE(opened.find(std::string(folders[idioma]) + "how-to-play.html"), std::string::npos) << opened;
        EXPECT_EQ(h.TopScene(), "Games");
    }
}

TEST(GamesTest, BackIn2DGoesToTheProfileMenu) {
    Harness h;
    // With "N" Back loads the profile menu; with "S" it takes the menu off the scene below.
    Estaticos3D::COM3D = "N";
    h.Load("Games");
    h.Click("Back");
    EXPECT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
}

TEST(GamesTest, TheBackKeyGoesToTheProfileMenu) {
    Harness h;
    Estaticos3D::COM3D = "N";
    h.Load("Games");
    h.PressBack();
    EXPECT_EQ(h.TopScene(), "Main");
}

// Back removes only the top scene here: the menu remains and the profile menu is not opened.
TEST(GamesTest, TheBackKeyClosesTheScoreBoardOnTopFirst) {
    Harness h;
    Estaticos3D::COM3D = "N";
    h.Load("Games");
    h.Click("BtnScore");
    h.Run(0.5);
    h.PressBack();
    h.Run(0.5);
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
}

TEST(GamesTest, BackInWorldModeUncoversTheSceneBelowAndUnpauses) {
    Harness h;
    Estaticos3D::COM3D = "S";
    // Set beforehand so that finding it false at the end proves Back cleared it.
    Estaticos3D::Pausa = true;
    h.Load("Teste");  // stands for the world, which the menu lies on
    h.Engine().LoadOnTop("Games");
    h.Click("Back");
    EXPECT_FALSE(Estaticos3D::Pausa);
    ASSERT_EQ(h.Engine().LoadedScenes().size(), 1u);
    EXPECT_EQ(h.TopScene(), "Teste");
}

TEST(GamesTest, TheLongestWideNameFitsThePlayersPill) {
    // Twenty copies of W, among the widest letters in a proportional font, make a hard case for
    // the pill's width.
    const std::string name(20, 'W');
    // Covers 16:9, 4:3 and a tall portrait screen, since the room for the name may change with the
    // screen's shape.
    for (const glm::ivec2 screen : {glm::ivec2{2208, 1242}, glm::ivec2{1024, 768}, glm::ivec2{1080, 2340}}) {
        Harness h;
        h.Engine().screenSize = screen;
        h.Load("Main");
        h.Steps(1);
        h.Click("With3D");
        h.Click("Nome");
        h.Type(name);
        h.Click("Play");
        h.Steps(2);
        ASSERT_EQ(h.TopScene(), "Games");
        const auto& label = *h.Get("Canvas/Nome").GetComponent<engine::TextLabel>();
        // The label must hold the full name first; otherwise a name cut short on entry would fit
        // the pill and pass the checks below.
        ASSERT_EQ(label.text, name);
        const engine::FittedText& shown = engine::ShownText(label, h.Engine().GetTextMeasurer());
        EXPECT_EQ(shown.block.lineCount, 1) << screen.x << "x" << screen.y << ": " << shown.text;
        EXPECT_TRUE(engine::OverflowingTexts(h.Engine()).empty()) << screen.x << "x" << screen.y;
    }
}

}  // namespace
