/*
 * Loads the end screen with its flag and language already set and checks which of its two panels
 * shows, then follows its buttons out. The score board opens on top and comes off again, while
 * Back and the back key both replace the screen with the profile menu.
 */
#include <gtest/gtest.h>

#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

struct ScreenCase {
    const char* name;
    bool fim;
    int idioma;
    const char* shown;
    const char* hidden;
    std::string title;
};

class TelaFimScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TelaFimScreenTest, ShowsTheScreenThatFimChooses) {
    Harness h;
    // The flag is set before the load: true shows Tela0 and false shows Tela1.
    Estaticos3D::FIM = GetParam().fim;
    Estaticos3D::IDIOMA = GetParam().idioma;
    h.Load("Fim");
    EXPECT_TRUE(h.Active(GetParam().shown));
    EXPECT_FALSE(h.Active(GetParam().hidden));
    // The path goes through the panel that is shown, so a title found elsewhere in the scene
    // cannot pass.
    EXPECT_EQ(h.Text("Canvas/" + std::string(GetParam().shown) + "/Titulo"), GetParam().title);
    EXPECT_TRUE(h.Active("BtnScore"));
    EXPECT_TRUE(h.Active("Back"));
}

INSTANTIATE_TEST_SUITE_P(Fim, TelaFimScreenTest,
                         ::testing::Values(ScreenCase{"TheEnd", true, 0, "Tela0", "Tela1", "The end of the ride!"},
                                           ScreenCase{"OutOfEnergy", false, 0, "Tela1", "Tela0", "Out of energy!"},
                                           ScreenCase{"OutOfEnergyInSpanish", false, 2, "Tela1", "Tela0",
                                                      "¡Sin energía!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TelaFimTest, TheScoreButtonOpensTheBoardOnTopAndCloseComesBack) {
    Harness h;
    h.Load("Fim");
    h.Click("BtnScore");
    ASSERT_EQ(h.Engine().LoadedScenes().size(), 2u);
    // The first loaded scene is the lowest, so the end screen is still there under the board.
    EXPECT_EQ(h.Engine().LoadedScenes().front()->Name(), "Fim");
    EXPECT_EQ(h.TopScene(), "Pontuacao");
    h.Click("BtnScore");  // under the board
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 2u);
    h.Click("Close");
    EXPECT_EQ(h.TopScene(), "Fim");
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
}

TEST(TelaFimTest, TheBackKeyGoesToTheProfileMenu) {
    Harness h;
    h.Load("Fim");
    h.PressBack();
    EXPECT_EQ(h.TopScene(), "Main");
}

TEST(TelaFimTest, BackGoesToTheProfileMenu) {
    Harness h;
    h.Load("Fim");
    h.Click("Back");
    EXPECT_EQ(h.TopScene(), "Main");
    // One scene is left: the menu replaced the end screen and does not lie over it.
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
}

}  // namespace
