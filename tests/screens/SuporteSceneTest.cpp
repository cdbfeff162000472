/*
 * Opens the support screen over the games menu or over the paused world and checks its links, its
 * closing and its hold on presses. The list of loaded scenes, from the lowest to the top, is the
 * main evidence: it tells whether a press closed the support screen, got through to the scene
 * below or did neither. Links are checked by the address the platform double was asked to open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/platform/FileAddress.hpp"
#include "engine/ui/LayoutRect.hpp"
#include "frame/Look.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

// The controls whose size and place are measured below.
constexpr const char* kControls[] = {"Fechar", "LinkComoJogar", "LinkPais", "LinkCreditos"};

/// The support screen over the games menu of Ana, a 2D profile, or over the world of Bianca.
class SuporteSceneTest : public ::testing::Test {
protected:
    Harness h;

    void OverTheGames() {
        Estaticos3D::Logado = "Ana Clara";
        Estaticos3D::COM3D = "N";
        h.Load("Games");
        // Loaded directly over the menu, so these tests do not depend on a button that leads here.
        h.Engine().LoadOnTop("Suporte");
        h.Steps(1);
        ASSERT_EQ(h.TopScene(), "Suporte");
    }
    void OverTheWorld() {
        Estaticos3D::Logado = "Bianca";
        Estaticos3D::COM3D = "S";
        h.Store().SetString("Sexo_Bianca", "F");
        h.Load("Game");
        h.Steps(1);
        // In the world the way in is through the pause menu, which therefore stays open underneath
        // and can be checked after closing.
        h.Click("BtnMenu");
        h.Click("Suporte");
        h.Steps(1);
        ASSERT_EQ(h.TopScene(), "Suporte");
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const auto& scene : h.Engine().LoadedScenes()) names.push_back(scene->Name());
        return names;
    }
};

TEST_F(SuporteSceneTest, EachLinkAsksThePlatformForItsShippedPageInTheInterfaceLanguage) {
    struct Case {
        int idioma;
        const char* link;
        const char* page;
        const char* label;
    };
    const Case cases[] = {
        {0, "LinkComoJogar", "en/how-to-play.html", "How to play"},
        {0, "LinkPais", "en/parents.html", "Parents"},
        {0, "LinkCreditos", "en/credits.html", "Credits"},
        {1, "LinkComoJogar", "pt/how-to-play.html", "Como jogar"},
        {1, "LinkPais", "pt/parents.html", "Pais"},
        {2, "LinkCreditos", "es/credits.html", "Créditos"},
        {2, "LinkPais", "es/parents.html", "Padres"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link + std::string(" in ") + std::to_string(c.idioma));
        // The language is set before the scenes load, so the labels are already in it when they
        // are read.
        Estaticos3D::IDIOMA = c.idioma;
        OverTheGames();
        EXPECT_EQ(h.Text(c.link), c.label);
        // All cases share one platform, so an address left by the case before must not count for
        // this one.
        h.Platform().opened.clear();
        h.Click(c.link);
        const std::string page = std::string(QUELLMOOR_DATA_DIR) + "/help/" + c.page;
        EXPECT_EQ(h.Platform().opened, engine::FileAddress(page));
        // The address is turned back into a path and the file looked up, so a link to a page
        // missing from the data folder fails. The first case needs help/en/how-to-play.html there.
        EXPECT_TRUE(std::filesystem::is_regular_file(*engine::PathOfFileAddress(h.Platform().opened)));
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"Games", "Suporte"}));
    }
}

TEST_F(SuporteSceneTest, FecharAndTheBackKeyUnloadOnlyTheSupportScreen) {
    OverTheGames();
    h.Click("Fechar");
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Games"});
    h.Engine().LoadOnTop("Suporte");
    h.Steps(1);
    h.PressBack();
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Games"});
}

TEST_F(SuporteSceneTest, NothingOfTheGamesMenuBelowReacts) {
    OverTheGames();
    // The menu's score button lies under the support screen's own Fechar, so it is left out.
    std::vector<std::string> behind = {"Back"};
    for (int n = 1; n <= 16; ++n) behind.push_back("BtnGame" + std::to_string(n));
    for (const auto& button : behind) {
        h.Click(button);
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"Games", "Suporte"})) << button;
    }
    EXPECT_EQ(Estaticos3D::GameAtual, 0);
}

TEST_F(SuporteSceneTest, OverTheWorldItTakesThePressesAndLeavesThePausedMenuWhenClosed) {
    OverTheWorld();
    // The world's menu button lies under the support screen's own Fechar, so it is left out.
    for (const char* button : {"Resume", "Help", "Quit", "BtnPausa", "BtnSom"}) {
        h.Click(button);
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"Game", "Suporte"})) << button;
    }
    // A press that acted inside the world would not change the list of scenes, so its effects are
    // looked for here as well.
    EXPECT_EQ(h.Engine().Find("Pergunta"), nullptr);
    EXPECT_FALSE(Estaticos3D::SOMPAUSADO);
    h.PressBack();
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
    // The back key closes one layer only: the pause menu is still open and the world still paused.
    EXPECT_TRUE(h.Active("Menu"));
    EXPECT_TRUE(Estaticos3D::Pausa);
    h.Click("Suporte");
    h.Steps(1);
    h.Click("Fechar");
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
}

TEST_F(SuporteSceneTest, EveryControlIsBigEnoughForAFingerAndInsideTheSafeMiddle) {
    OverTheGames();
    for (const char* name : kControls) {
        SCOPED_TRACE(name);
        const engine::LayoutRect rect = *h.Get(name).rect;
        // With the anchor at the centre of the canvas, positions are distances from the middle,
        // which the two limits below rely on.
        EXPECT_EQ(rect.anchorMin, (glm::vec2{0.5f, 0.5f}));
        EXPECT_GE(std::min(rect.sizeDelta.x, rect.sizeDelta.y), Look::kMinTouch);
        // Distance from the middle plus half the width gives the outer edge, for a centred pivot.
        // A control 400 wide at x = -900 reaches 1100 and fits within 1104; at x = -910 it would
        // not.
        EXPECT_LE(std::abs(rect.anchoredPosition.x) + rect.sizeDelta.x / 2, 2208 / 2);
        EXPECT_LE(std::abs(rect.anchoredPosition.y) + rect.sizeDelta.y / 2, 1104 / 2);
    }
}

}  // namespace
