#include <gtest/gtest.h>

#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(ResourceTemplatesTest, ALoadingOverlayWhoseLoadFailedLeavesAtTheNextStep) {
    Harness h;
    Estaticos3D::GameAtual = 16;
    h.Load("Titulo");
    h.Click("Play");  // "Game16" is not built yet
    ASSERT_NE(h.Engine().FindPath("Load"), nullptr);
    h.Steps(1);
    EXPECT_EQ(h.Engine().FindPath("Load"), nullptr);
    h.Click("Lang1");
    EXPECT_EQ(Estaticos3D::IDIOMA, 1);
}

TEST(ResourceTemplatesTest, ALoadingOverlayGoesWithTheSceneItCovers) {
    Harness h;
    h.Load("Games");
    h.Click("BtnGame2");
    EXPECT_EQ(h.TopScene(), "Titulo");
    EXPECT_EQ(h.Engine().FindPath("Load"), nullptr);
}

}  // namespace
