#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Body2D.hpp"
#include "engine/ui/UiSpace.hpp"
#include "engine/view3d/View3D.hpp"
#include "games/game15/Game15_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"
#include "world/ControleGame.hpp"

namespace {

/// Bianca, a world profile whose character is chosen, skates the beach. A full thirst bar empties in a
/// hundred steps of 0.8 s; the prompt opens 3 s after the first step that finds it empty.
class WorldTest : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        Estaticos3D::Logado = "Bianca";
        Estaticos3D::COM3D = "S";
        h.Store().SetString("Sexo_Bianca", "F");
    }
    /// As a new profile would: the name typed in the profile menu, the girl picked in the tutorial.
    void EnterThroughTheTutorial() {
        // SetUp has already stored a character, so the key is removed to make the profile new;
        // with it in place, Play would skip the tutorial.
        h.Store().DeleteKey("Sexo_Bianca");
        h.Load("Main");
        h.Click("Nome");
        h.Type("Bianca");
        h.Click("Play");
        ASSERT_EQ(h.TopScene(), "Tutorial");
        h.Click("Escolhe1");
        for (const char* next : {"Next0", "Next1", "Next2"}) h.Click(next);
        ASSERT_EQ(h.TopScene(), "Game");
        EXPECT_EQ(h.Store().GetString("Sexo_Bianca"), "F");
        NoObstacles();
    }
    /// The needs alone: no obstacle costs energy on the way.
    void NoObstacles() { h.Get("Obstaculos").SetActive(false); }
    // Obstaculos belongs to the scene, so it can be switched off only once the scene is loaded,
    // and again after each load.
    void Enter() {
        h.Load("Game");
        h.Steps(1);
        ASSERT_EQ(h.TopScene(), "Game");
        NoObstacles();
    }
    ControleGame& Controle() const { return *h.Get("Controle").GetComponent<ControleGame>(); }
    float Bar(int index) const { return Controle().Valor(index); }
    glm::vec3 PlayerAt() { return h.Engine().FindWithTag("Player")->WorldPosition(); }
    bool PromptOpen() { return h.Engine().Find("Pergunta") != nullptr; }
    void PassAllGamesBut(int game, int points) {
        // 7 is enough to pass a game, so the one left out decides: with (9, 6) game 9 falls one
        // short, with (9, 10) all sixteen are passed.
        for (int n = 1; n <= 16; ++n) h.Store().SetInt("Bianca_Game_" + std::to_string(n), n == game ? points : 7);
    }

    /// Plays Game 15 from its tile to the result screen, every answer right.
    void PlayInterviewToAPass() {
        h.Click("BtnGame15");
        ASSERT_EQ(h.TopScene(), "Titulo");
        h.Click("Play");
        ASSERT_EQ(h.TopScene(), "Game15");
        h.Click("Start");
        // Ten rounds at most, so a game that never finishes fails at the Score check instead of
        // looping for ever.
        for (int k = 0; k < 10 && h.TopScene() == "Game15"; ++k) {
            const auto& jogo = *h.Get("Controle").GetComponent<Game15_Principal>();
            // The first entry of Respostas is the right answer, but it can stand in any of the
            // three places on screen, so it is found by its text. Both values are taken before the
            // drag, because answering can change what Atual() returns.
            const std::string right = jogo.Atual().Respostas[0];
            const double seconds = 2 * jogo.Atual().Audio.length;
            for (int i = 0; i < 3; ++i)
                if (h.Text("Resposta" + std::to_string(i)) == right) h.Drag("Resposta" + std::to_string(i), "Pergunta");
            h.Run(seconds);
        }
        h.Run(2.1);
        ASSERT_EQ(h.TopScene(), "Score");
    }
};

TEST_F(WorldTest, ThirstAsksForAnActivityWhichPaysTenAndBringsTheCharacterBackWhereItWas) {
    EnterThroughTheTutorial();
    EXPECT_EQ(h.Text("TxtGrana"), "$0,00");
    EXPECT_FLOAT_EQ(Bar(1), 1);
    h.Run(80);
    EXPECT_EQ(Bar(1), 0);
    EXPECT_EQ(h.Store().GetFloat("Bianca_Sede"), 0);
    EXPECT_TRUE(h.Active("Efeito1"));
    h.Run(0.8 + 2.9);  // the step that finds it empty, then all but the last tenth of the 3 s
    EXPECT_FALSE(PromptOpen());
    EXPECT_TRUE(Estaticos3D::chamandoDid);
    h.Run(0.15);
    ASSERT_TRUE(PromptOpen());
    EXPECT_EQ(h.Text("txtPergunta"), Controle().TxtSede[0]);
    EXPECT_TRUE(Estaticos3D::Pausa);
    // Opening the prompt costs 0.1 energy by itself, before any answer, and the new value is
    // stored at once.
    EXPECT_FLOAT_EQ(Bar(0), 0.9f);
    EXPECT_FLOAT_EQ(h.Store().GetFloat("Bianca_Energia"), 0.9f);

    const glm::vec3 before = PlayerAt();
    EXPECT_GT(before.z, 700);  // 83.7 s at 10 m/s before the prompt stopped it
    h.Steps(30);
    EXPECT_EQ(PlayerAt(), before);  // paused under the prompt
    h.Click("Yes");
    ASSERT_EQ(h.TopScene(), "Games");
    // The position travels through this static while other scenes replace the world, and the
    // return puts the character back there.
    EXPECT_EQ(Estaticos3D::Ultima_Pos, before);
    PlayInterviewToAPass();
    h.Click("Continue");
    ASSERT_EQ(h.TopScene(), "Game");
    h.Steps(1);
    EXPECT_FALSE(Estaticos3D::Pausa);
    EXPECT_EQ(h.Store().GetInt("Bianca_Grana"), 10);
    EXPECT_EQ(h.Text("TxtGrana"), "$10,00");
    EXPECT_NEAR(PlayerAt().z, before.z, 0.2f);  // where it was, one step on
    EXPECT_NEAR(PlayerAt().x, before.x, 0.2f);
    EXPECT_FLOAT_EQ(Bar(0), 0.9f);
    EXPECT_EQ(Bar(1), 0);  // thirst only a purchase refills
}

TEST_F(WorldTest, BothBarsEmptyOpenOnePromptAndNoneAfterItIsAnsweredWhileSomethingCanBeBought) {
    h.Store().SetFloat("Bianca_Sede", 0);
    h.Store().SetFloat("Bianca_Fome", 0);
    h.Store().SetInt("Bianca_Grana", 3);  // the water
    Enter();
    h.Run(4);
    ASSERT_TRUE(PromptOpen());
    h.Click("No");
    EXPECT_FALSE(Estaticos3D::Pausa);
    EXPECT_FALSE(PromptOpen());
    h.Run(70);
    EXPECT_FALSE(PromptOpen());
    EXPECT_FLOAT_EQ(Bar(0), 0.9f);  // one prompt, one deduction
    Enter();  // leaving and coming back: the prompt is still answered
    h.Run(10);
    EXPECT_FALSE(PromptOpen());
}

TEST_F(WorldTest, WithNothingToBuyThePromptComesBackAfterAMinuteOfRideAndOnTheNextEntry) {
    h.Store().SetFloat("Bianca_Sede", 0);
    h.Store().SetInt("Bianca_Grana", 2);  // less than the cheapest item
    Enter();
    h.Run(4);
    ASSERT_TRUE(PromptOpen());
    h.Click("No");
    h.Run(30);
    h.Click("BtnPausa");
    h.Run(40);  // a pause is no ride
    h.Click("BtnPausa");
    h.Run(32.8);  // 62.8 s of ride: a minute, and then a step of the bar and the prompt's 3 s are not over
    EXPECT_FALSE(PromptOpen());
    h.Run(1.1);
    ASSERT_TRUE(PromptOpen());
    EXPECT_EQ(h.Text("txtPergunta"), Controle().TxtSede[0]);
    EXPECT_FLOAT_EQ(Bar(0), 0.8f);
    h.Click("No");
    Enter();
    h.Run(4);
    EXPECT_TRUE(PromptOpen()) << "entering the world again asks again";
}

TEST_F(WorldTest, PausingDuringTheThreeSecondsDropsThePromptAndTheNextEmptyStepAsksAgain) {
    h.Store().SetFloat("Bianca_Sede", 0);
    Enter();
    h.Run(1.5);  // the routine started at 0.8 s
    EXPECT_TRUE(Estaticos3D::chamandoDid);
    h.Click("BtnPausa");
    EXPECT_TRUE(Estaticos3D::Pausa);
    EXPECT_EQ(h.Get("Canvas/BtnPausa/Icon").GetComponent<engine::Picture>()->emoji, "▶️");
    // The prompt was due at about 3.8 s; this run reaches 4.5 s, so it was dropped and is not
    // merely late.
    h.Run(3);
    EXPECT_FALSE(PromptOpen());
    EXPECT_FALSE(Estaticos3D::chamandoDid);
    EXPECT_FLOAT_EQ(Bar(0), 1);
    h.Click("BtnPausa");
    EXPECT_EQ(h.Get("Canvas/BtnPausa/Icon").GetComponent<engine::Picture>()->emoji, "⏸️");
    // The next step comes within 0.8 s and the wait takes 3 s, so 4 s is enough for a new prompt.
    h.Run(4);
    EXPECT_TRUE(PromptOpen());
}

struct Stored {
    const char* name;
    float energy;
    float shown;
};
class WorldEnergyTest : public WorldTest, public ::testing::WithParamInterface<Stored> {};

TEST_P(WorldEnergyTest, EntryRestoresTheStoredEnergyAndRaisesAnExhaustedOneToPointThree) {
    h.Store().SetFloat("Bianca_Energia", GetParam().energy);
    h.Store().SetFloat("Bianca_Fome", 0.25f);
    h.Store().SetInt("Bianca_Grana", 60);
    Enter();
    EXPECT_FLOAT_EQ(Bar(0), GetParam().shown);
    EXPECT_FLOAT_EQ(Bar(1), 1);  // no key: as the scene made it
    EXPECT_FLOAT_EQ(Bar(2), 0.25f);
    EXPECT_EQ(h.Text("TxtGrana"), "$60,00");
    EXPECT_EQ(h.Text("Barra2"), "25%");
}

// Only a value below 0.1 is raised: 0.05 and -0.05 become 0.3, while 0.1 itself stays, lower than
// what an exhausted profile gets.
INSTANTIATE_TEST_SUITE_P(Cases, WorldEnergyTest,
                         ::testing::Values(Stored{"Exhausted", 0.05f, 0.3f}, Stored{"NegativeAfterTheLastDeduction", -0.05f, 0.3f},
                                           Stored{"ExactlyPointOneStays", 0.1f, 0.1f}, Stored{"Half", 0.5f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, ASavedPositionIsRestoredUnlessItsZIsZero) {
    h.Store().SetFloat("Bianca_X", 250);
    // A z of 0 stands for no saved position, so the stored x of 250 is ignored too and the
    // character starts at 255.
    h.Store().SetFloat("Bianca_Z", 0);
    Enter();
    EXPECT_NEAR(PlayerAt().x, 255, 0.01f);
    h.Store().SetFloat("Bianca_Z", 420);
    Enter();
    EXPECT_NEAR(PlayerAt().x, 250, 0.01f);
    EXPECT_NEAR(PlayerAt().z, 420, 0.3f);
}

TEST_F(WorldTest, TheWorldEndsOnTheFirstDeductionAfterEnergyReachedZero) {
    h.Store().SetFloat("Bianca_Energia", 0.1f);
    Enter();
    // Takes 0.1 and leaves exactly 0, which does not end the ride yet; a deduction that finds the
    // bar already at 0 does.
    Controle().ControlaEnergia(ControleGame::kDeducao);
    EXPECT_EQ(Bar(0), 0);
    h.Steps(1);
    ASSERT_EQ(h.TopScene(), "Game");
    // Set to the opposite first, so the false below must come from the ending.
    Estaticos3D::FIM = true;
    Controle().ControlaEnergia(ControleGame::kDeducao);
    h.Steps(1);
    EXPECT_EQ(h.TopScene(), "Fim");
    EXPECT_FALSE(Estaticos3D::FIM);
}

TEST_F(WorldTest, APromptThatFindsNoEnergyLeftEndsTheWorldUnseen) {
    h.Store().SetFloat("Bianca_Energia", 0.1f);
    h.Store().SetFloat("Bianca_Sede", 0);
    Enter();
    Controle().ControlaEnergia(ControleGame::kDeducao);
    // The empty thirst bar would open its prompt at about 3.8 s, but that prompt's own deduction
    // finds the bar at 0 and ends the ride.
    h.Run(4);
    EXPECT_EQ(h.TopScene(), "Fim");
    EXPECT_FALSE(Estaticos3D::FIM);
}

TEST_F(WorldTest, AllSixteenPassedEndTheWorldThreeSecondsInAndOneSixPreventsIt) {
    PassAllGamesBut(9, 6);
    Enter();
    h.Run(4);
    EXPECT_EQ(h.TopScene(), "Game");
    PassAllGamesBut(9, 10);
    Enter();
    h.Run(2.9);
    EXPECT_EQ(h.TopScene(), "Game");
    h.Run(0.2);
    EXPECT_EQ(h.TopScene(), "Fim");
    EXPECT_TRUE(Estaticos3D::FIM);
}

TEST_F(WorldTest, TheMenuPausesOpensHelpAndSupportOnTopAndQuitsAfterAsking) {
    Enter();
    h.Run(1);
    h.Click("BtnMenu");
    EXPECT_TRUE(Estaticos3D::Pausa);
    EXPECT_TRUE(h.Active("Menu"));
    EXPECT_EQ(Estaticos3D::Ultima_Pos, PlayerAt());
    h.Click("Resume");
    EXPECT_FALSE(Estaticos3D::Pausa);
    EXPECT_FALSE(h.Active("Menu"));
    h.PressBack();  // the Back key opens the menu, and closes it again
    EXPECT_TRUE(h.Active("Menu"));
    h.Click("Quit");
    ASSERT_TRUE(PromptOpen());
    EXPECT_EQ(h.Text("txtPergunta"), "Quit?");
    h.Click("No");
    EXPECT_FALSE(Estaticos3D::Pausa);
    EXPECT_FALSE(h.Active("Menu")) << "no \"Paused\" panel over a running ride";
    EXPECT_EQ(h.TopScene(), "Game");
    h.Click("BtnMenu");
    h.Click("Quit");
    h.Click("Yes");
    EXPECT_EQ(h.TopScene(), "Main");
}

TEST_F(WorldTest, APassStoresOnlyThePositionOfThePlayersOwnRide) {
    Enter();  // Bianca rides, and quits to the profile menu
    h.Run(20);
    h.Click("BtnMenu");
    const glm::vec3 ridden = Estaticos3D::Ultima_Pos;
    ASSERT_GT(ridden.z, 100);
    h.Click("Quit");
    h.Click("Yes");
    ASSERT_EQ(h.TopScene(), "Main");
    h.Store().SetFloat("Alice_Z", 360);  // where Alice's own last ride left her
    for (const char* name : {"Alice", "Pedro"}) {  // each enters in 2D and passes a game
        SCOPED_TRACE(name);
        h.Load("Main");
        h.Click("Nome");
        h.Type(name);
        if (Estaticos3D::COM3D == "S") h.Click("With3D");
        h.Click("Play");
        ASSERT_EQ(h.TopScene(), "Games");
        Estaticos3D::GameAtual = 2;
        Estaticos3D::FinalizaDidatico(9);
        h.Steps(1);
        ASSERT_EQ(h.TopScene(), "Score");
        EXPECT_EQ(h.Store().GetInt(std::string(name) + "_Grana"), 10);
    }
    EXPECT_FALSE(h.Store().HasKey("Pedro_X") || h.Store().HasKey("Pedro_Y") || h.Store().HasKey("Pedro_Z"));
    EXPECT_FLOAT_EQ(h.Store().GetFloat("Alice_Z"), 360);
    EXPECT_FALSE(h.Store().HasKey("Alice_X"));

    Estaticos3D::COM3D = "S";
    EnterThroughTheTutorial();  // Bianca again, in the world: her pass keeps her own ride's place
    h.Run(5);
    h.Click("BtnMenu");
    const glm::vec3 again = Estaticos3D::Ultima_Pos;
    Estaticos3D::GameAtual = 2;
    Estaticos3D::FinalizaDidatico(9);
    h.Steps(1);
    EXPECT_FLOAT_EQ(h.Store().GetFloat("Bianca_Z"), again.z);
    EXPECT_FLOAT_EQ(h.Store().GetFloat("Bianca_X"), again.x);
}

TEST_F(WorldTest, TheSoundButtonMutesTheWorldAndAPauseHoldsEverySound) {
    Enter();
    h.Click("BtnSom");
    EXPECT_TRUE(Estaticos3D::SOMPAUSADO);
    EXPECT_EQ(h.Get("Canvas/BtnSom/Icon").GetComponent<engine::Picture>()->emoji, "🔇");
    h.Steps(1);
    EXPECT_TRUE(h.Engine().GetMixer().Paused());
    h.Click("BtnSom");
    h.Steps(1);
    EXPECT_FALSE(h.Engine().GetMixer().Paused());
    // The sound is on again by now, so the mixer is held by the pause alone.
    h.Click("BtnPausa");
    h.Steps(1);
    EXPECT_TRUE(h.Engine().GetMixer().Paused());  // whatever the sound button says
}

TEST_F(WorldTest, TheWelcomeTextGreetsInTheInterfaceLanguage) {
    Estaticos3D::IDIOMA = 1;
    Enter();
    // rfind with position 0 tests only the start of the text, so the rest of the greeting is free
    // to change.
    EXPECT_EQ(h.Text("Info").rfind("Bem-vindo.\n\rUse o controle", 0), 0u);
    EXPECT_TRUE(h.Active("Info"));
    h.Run(15);
    EXPECT_FALSE(h.Active("Info"));  // out of the way once read
}

TEST_F(WorldTest, TheNeedsWarningStandsClearOfTheWelcomeCard) {
    for (const glm::ivec2 screen : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}, glm::ivec2{2532, 1170}}) {
        h.Engine().screenSize = screen;
        Enter();
        h.Get("Efeito1").SetActive(true);
        h.Run(1);
        const auto warning = engine::WorldBounds(h.Get("Efeito1"));
        const auto card = engine::WorldBounds(h.Get("Boasvindas"));
        const float gap = std::max({card.low.x - warning.high.x, warning.low.x - card.high.x,
                                    card.low.y - warning.high.y, warning.low.y - card.high.y});
        EXPECT_GE(gap, 20.0f) << screen.x << "x" << screen.y;
    }
}

TEST(WorldRoadTest, ANewWorldProfileChoosesHerSkaterInTheTutorialAndTheNextEntrySkatesAtOnce) {
    Harness h;
    h.Load("Main");
    h.Click("Nome");
    h.Type("Lia Rosa");
    h.Click("Play");  // a new profile enters the world by default
    ASSERT_EQ(h.TopScene(), "Tutorial");
    h.Click("Escolhe1");
    for (const char* next : {"Next0", "Next1", "Next2"}) h.Click(next);
    ASSERT_EQ(h.TopScene(), "Game");
    EXPECT_EQ(h.Store().GetString("Sexo_Lia Rosa"), "F");
    EXPECT_EQ(h.Store().GetString("Saves"), "|Lia Rosa#S");
    const auto* skater = h.Engine().FindWithTag("Player")->FindDescendant("Corpo")->GetComponent<engine::Billboard>();
    EXPECT_EQ(skater->emoji, "🧍‍♀️");
    // A child: the girl of the tutorial's card for a face, on a child's height.
    const auto* head = h.Engine().FindWithTag("Player")->FindDescendant("Cabeca");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetComponent<engine::Billboard>()->emoji, "👧");
    EXPECT_LT(skater->size.y, 1.5f);
    h.Run(1);
    EXPECT_NEAR(h.Engine().FindWithTag("Player")->WorldPosition().z, 10, 0.3f);

    h.Click("BtnMenu");
    h.Click("Help");  // the help screen over the world closes only itself
    ASSERT_EQ(h.TopScene(), "Help");
    for (const char* next : {"Next1", "Next2"}) h.Click(next);
    EXPECT_EQ(h.TopScene(), "Game");
    EXPECT_TRUE(h.Active("Menu"));
    h.Click("Quit");
    h.Click("Yes");
    ASSERT_EQ(h.TopScene(), "Main");

    h.Click("Nome");
    h.Type("Lia Rosa");
    h.Click("Play");
    h.Steps(1);
    EXPECT_EQ(h.TopScene(), "Game");  // the choice is kept: no tutorial again
}

}  // namespace
