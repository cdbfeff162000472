/*
 * Checks the title screen that comes before a game: the instruction it shows and speaks, its
 * language buttons, and where Play and the ways back lead. The tests set the game, language,
 * player and world mode in Estaticos3D, load "Titulo", and then read labels, played sounds and the
 * top scene. A reserved player name sends Play to a hidden scene, which draws points at random and
 * moves on to the result screen after about two seconds.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/audio/Mixer.hpp"
#include "engine/resource/ContentFile.hpp"
#include "frame/Titulo.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

// The language is 0 for English, 1 for Portuguese and 2 for Spanish. The text is compared whole,
// including the space that ends some of them.
struct InstructionCase {
    int game;
    int idioma;
    std::string text;
};

class TituloInstructionTest : public ::testing::TestWithParam<InstructionCase> {
protected:
    Harness h;
};

TEST_P(TituloInstructionTest, ShowsTheGamesInstructionsInTheInterfaceLanguage) {
    Estaticos3D::GameAtual = GetParam().game;
    Estaticos3D::IDIOMA = GetParam().idioma;
    h.Load("Titulo");
    EXPECT_EQ(h.Text("Info"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Games, TituloInstructionTest,
    ::testing::Values(
        InstructionCase{5, 1,
                        "Consiga peixes e outros animais para o aquário municipal. Escolha as alternativas corretas."},
        InstructionCase{9, 0, "Help Polly, the parrot, find the right words. "},
        InstructionCase{13, 0, "Get rid of the zombies. "}, InstructionCase{13, 2, "Líbrate de los zombis."},
        InstructionCase{16, 0, "Click on the TVs and drag the correct pictures to the screens."},
        InstructionCase{
            1, 2,
            "Fíjate en la secuencia de palabras. Luego, haz clic en las figuras correspondientes siguiendo el "
            "mismo orden."}));

TEST(TituloTest, ALanguageButtonSwitchesAtOnceAndHoldsForLaterScreens) {
    Harness h;
    Estaticos3D::GameAtual = 5;
    Estaticos3D::IDIOMA = 1;
    // Paused beforehand to show that loading the title screen sets the sound going again.
    h.Mixer().SetPaused(true);
    h.Load("Titulo");
    EXPECT_FALSE(h.Mixer().Paused());
    h.Click("Lang2");
    EXPECT_EQ(h.Text("Info"),
              "Consigue peces y otros animales para el acuario del municipio. Elige las alternativas correctas.");
    EXPECT_EQ(Estaticos3D::IDIOMA, 2);
    // Another scene is loaded because its text can only come out in Spanish if the choice outlives
    // the title screen.
    h.Load("Main");
    EXPECT_EQ(h.Text("Titulo"), "Elige el nombre");
}

TEST(TituloTest, SpeaksTheGamesInstructionWhenItOpensAndAgainOnOuvir) {
    Harness h;
    Estaticos3D::GameAtual = 1;
    Estaticos3D::IDIOMA = 1;  // the line is English whatever the interface language
    const auto content = engine::ContentFile::Load(h.Engine().GetResources(), "content/game01.json");
    // The expected clip is read from the game's content file, so a new recording named there needs
    // no change here.
    const std::string line = content.String("audioInstrucao");
    h.Load("Titulo");
    EXPECT_EQ(h.Mixer().played, std::vector<std::string>{line});
    h.Run(0.5);
    h.Click("Ouvir");
    // The order counts: the button's click sounds before the repeated line.
    EXPECT_EQ(h.Mixer().played, (std::vector<std::string>{line, "fx:click", line}));
}

TEST(TituloTest, AGameWithoutASpokenInstructionIsSilentAndHidesOuvir) {
    Harness h;
    // The first game whose content file is not written yet.
    int game = 1;
    // Pads to two digits: 7 gives "content/game07.json" and 16 gives "content/game16.json".
    const auto file = [](int n) { return std::string("content/game") + (n < 10 ? "0" : "") + std::to_string(n) + ".json"; };
    while (game <= 16 && h.Engine().GetResources().Exists(file(game))) ++game;
    if (game > 16) GTEST_SKIP() << "every game has its content file";
    Estaticos3D::GameAtual = game;
    // Taken before the load, so the comparison at the end shows that a game without a content file
    // adds nothing to the log.
    const auto before = h.Engine().log.Lines();
    h.Load("Titulo");
    h.Run(1);
    EXPECT_TRUE(h.Mixer().played.empty());
    EXPECT_FALSE(h.Active("Ouvir"));
    EXPECT_EQ(h.Engine().log.Lines(), before);
}

TEST(TituloTest, PlayLoadsTheGameOfTheMenu) {
    Harness h;
    // An ordinary name; the reserved one would send Play to the hidden scene.
    Estaticos3D::Logado = "Maria";
    Estaticos3D::GameAtual = 16;
    h.Load("Titulo");
    h.Click("Play");
    EXPECT_EQ(h.TopScene(), "Game16");
}

TEST(TituloTest, TheBackButtonAndTheBackKeyLeaveForTheGamesMenuOrTheWorld) {
    const struct {
        const char* com3d;
        const char* back;
    } modes[] = {{"N", "Games"}, {"S", "Game"}};
    // Four runs, each mode by button and by key, with a new harness for each so that no run starts
    // from the scenes of another.
    for (const auto& mode : modes) {
        for (const bool key : {false, true}) {
            Harness h;
            Estaticos3D::Logado = "Maria";
            Estaticos3D::COM3D = mode.com3d;
            Estaticos3D::Pausa = true;  // as the world's need prompt leaves it
            Estaticos3D::GameAtual = 5;
            h.Load("Titulo");
            if (key)
                h.PressBack();
            else
                h.Click("Voltar");
            h.Steps(1);
            EXPECT_EQ(h.TopScene(), mode.back) << mode.com3d << (key ? " by the Back key" : " by the button");
            // A single loaded scene shows that the title screen is gone and not left beneath the
            // next one.
            EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
            // Leaving for the world clears the pause; leaving for the 2D menu keeps the flag as it
            // was set.
            EXPECT_EQ(Estaticos3D::Pausa, std::string(mode.com3d) == "N") << "the world goes on";
        }
    }
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 become where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class TituloTestNameTest : public ::testing::TestWithParam<std::string> {
protected:
    Harness h;
};

TEST_P(TituloTestNameTest, TheReservedNameInAnyCaseGoesToTheHiddenTestScene) {
    Estaticos3D::Logado = GetParam();
    Estaticos3D::GameAtual = 12;
    h.Load("Titulo");
    h.Click("Play");
    EXPECT_EQ(h.TopScene(), "Teste");
    // Still waiting at 1.9 seconds and gone by 2.1, so the change falls around 2 seconds.
    h.Run(1.9);
    EXPECT_EQ(h.TopScene(), "Teste");
    h.Run(0.2);
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_GE(Estaticos3D::PONTOS, 7);
    EXPECT_LE(Estaticos3D::PONTOS, 9);
    EXPECT_EQ(h.Text("Info"), std::to_string(Estaticos3D::PONTOS));
    // The key uses the name as the player spelled it; ignoring case serves only to recognise it.
    EXPECT_EQ(h.Store().GetInt(GetParam() + "_Game_12"), Estaticos3D::PONTOS);
}

// Three spellings: the constant itself, all in lower case, and with only its first letter lowered.
INSTANTIATE_TEST_SUITE_P(Cases, TituloTestNameTest,
                         ::testing::Values(std::string(Titulo::kNomeTeste), Lower(Titulo::kNomeTeste),
                                           Lower(Titulo::kNomeTeste).substr(0, 1) +
                                               std::string(Titulo::kNomeTeste).substr(1)));

// With three outcomes and an even draw, a given one stays away in all 40 runs with a chance of
// (2/3) to the 40th power, about one in ten million. Each run lasts 2.1 seconds to get past the
// scene's wait.
TEST(TesteTest, EveryPointOfTheHiddenSceneCanComeOut) {
    Harness h;
    std::set<int> points;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        h.Engine().random.Seed(seed);
        h.Load("Teste");
        h.Run(2.1);
        points.insert(Estaticos3D::PONTOS);
    }
    EXPECT_EQ(points, (std::set<int>{7, 8, 9}));
}

// The whole name has to match; a comparison by prefix or by search would wrongly take this player
// to the hidden scene.
TEST(TituloTest, ANameThatOnlyContainsTheReservedOneGoesToTheGame) {
    Harness h;
    Estaticos3D::Logado = std::string(Titulo::kNomeTeste) + "x";
    Estaticos3D::GameAtual = 3;
    h.Load("Titulo");
    h.Click("Play");
    EXPECT_EQ(h.TopScene(), "Game3");
}

}  // namespace
