#include <gtest/gtest.h>

#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(ResourceTemplatesTest, ALoadingOverlayWhoseLoadFailedLeavesNothingToCatchTheNextPress) {
    Harness h;
    Estaticos3D::GameAtual = 16;
    h.Load("Titulo");
    h.Click("Play");  // "Game16" is not built yet
    EXPECT_EQ(h.Engine().FindPath("Load"), nullptr);
    EXPECT_TRUE(h.Engine().log.Contains("no scene named \"Game16\""));
    h.Click("Lang1");
    EXPECT_EQ(Estaticos3D::IDIOMA, 1);
}

TEST(ResourceTemplatesTest, PlayForAWorldProfileWithNoTutorialLeavesTheMenuPressable) {
    Harness h;
    h.Load("Main");
    h.Click("Nome");
    h.Type("Maria");
    h.Click("Play");  // world mode: its first scene is not built yet
    EXPECT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(Estaticos3D::COM3D, "S");
    h.Click("With3D");
    EXPECT_EQ(Estaticos3D::COM3D, "N");
}

TEST(ResourceTemplatesTest, ALoadingOverlayGoesWithTheSceneItCovers) {
    Harness h;
    h.Load("Games");
    h.Click("BtnGame2");
    EXPECT_EQ(h.TopScene(), "Titulo");
    EXPECT_EQ(h.Engine().FindPath("Load"), nullptr);
}

}  // namespace
