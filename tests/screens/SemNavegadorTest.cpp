/*
 * Clicks a scene's link on a platform whose page opens fail, and expects SemNavegador to appear
 * with a message in the chosen language and the very address the platform was asked for. Ok takes
 * it away on the first pass and the Back key on the second, with the scene behind still loaded.
 * Each table row pairs a language with a link of its own; the last test leaves the platform
 * working and expects no message.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

struct Refusal {
    const char* scene;
    const char* link;
    int idioma;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing row as "Games
// BtnAjuda" rather than as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.scene << " " << refusal.link; }

class SemNavegadorTest : public ::testing::TestWithParam<Refusal> {
protected:
    Harness h;
};

TEST_P(SemNavegadorTest, APageNoBrowserCouldOpenIsShownWithItsPlaceInThePlayersLanguage) {
    Estaticos3D::IDIOMA = GetParam().idioma;
    h.Load(GetParam().scene);
    h.Run(1);
    h.Platform().opensFail = true;
    h.Click(GetParam().link);
    h.Steps(1);
    ASSERT_TRUE(h.Active("SemNavegador")) << "the player is told";
    EXPECT_EQ(h.Text("TxtSemNavegador"), GetParam().text);
    EXPECT_EQ(h.Text("Lugar"), h.Platform().opened);
    h.Run(0.5);
    h.Click("Ok");
    h.Steps(1);
    EXPECT_EQ(h.Engine().Find("SemNavegador"), nullptr);
    EXPECT_EQ(h.TopScene(), GetParam().scene) << "the scene behind stays as it was";

    h.Click(GetParam().link);  // again, and the Back key closes it
    h.Steps(1);
    ASSERT_TRUE(h.Active("SemNavegador"));
    h.PressBack();
    h.Steps(1);
    EXPECT_EQ(h.Engine().Find("SemNavegador"), nullptr);
    EXPECT_EQ(h.TopScene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SemNavegadorTest,
    ::testing::Values(Refusal{"Games", "BtnAjuda", 0, "No web browser could open the page. It is here:"},
                      Refusal{"Suporte", "LinkPais", 1, "Nenhum navegador conseguiu abrir a página. Ela está aqui:"},
                      Refusal{"Suporte", "LinkCreditos", 2, "Ningún navegador pudo abrir la página. Está aquí:"}),
    [](const auto& info) { return std::string(info.param.link) + std::to_string(info.param.idioma); });

TEST(SemNavegadorOpenedTest, APageTheBrowserShowsTellsNothing) {
    Harness h;
    h.Load("Games");
    h.Click("BtnAjuda");
    h.Steps(2);
    EXPECT_FALSE(h.Platform().opened.empty());
    EXPECT_EQ(h.Engine().Find("SemNavegador"), nullptr);
}

}  // namespace
