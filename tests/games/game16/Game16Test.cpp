/*
 * Plays Game 16 through the Harness with simulated drags, clicks and elapsed time, then checks the
 * scene, the stored score and money, the sounds played and the engine log. Btn(i) and Sombra(i)
 * name a matching pair, so dropping one on the other is a right answer and a different index is a
 * wrong one. The fixture opens and starts the game before each of its tests. The last test does
 * without the fixture, because it has to load the scene with several random seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game16/Apoio16.hpp"
#include "games/game16/Game16.hpp"
#include "games/game16/Game16Content.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

std::string Btn(int i) { return "BTN" + std::to_string(i); }
std::string Sombra(int i) { return "Sombra" + std::to_string(i); }

/// Bia plays the TVs from the 2D games menu. Picture i belongs to screen i.
class Game16Test : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        h.OpenGame(16, "Bia");
        h.Click("Start");
    }

    // Looks the component up again on each call, because the scene can change during a test. If
    // the Script object has no Game16 component, the exception names the scene on top, which tells
    // more than a null pointer would.
    Game16& Jogo() const {
        auto* jogo = h.Get("Script").GetComponent<Game16>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    bool Exists(const std::string& name) { return h.Engine().Find(name) != nullptr; }
    glm::vec2 Centre(const std::string& name) const { return glm::vec2(h.Get(name).WorldPosition()); }
    glm::vec2 Size(const std::string& name) const { return h.Get(name).rect->sizeDelta; }
    // Counts how often the clip's id occurs in the mixer's list of played sounds. A clip played
    // twice gives 2, so a test that expects 1 also catches a repeat.
    int Played(const engine::SoundClip& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip.id));
    }
    /// The part named `child` of the object `name`.
    engine::SceneObject& Part(const std::string& name, const std::string& child) const {
        // Searches below one named object, because child names such as "Imagem" repeat from screen
        // to screen.
        engine::SceneObject* part = h.Get(name).FindDescendant(child);
        if (!part) throw std::runtime_error(name + " has no " + child);
        return *part;
    }
    std::string Screen(int i) const { return Part(Sombra(i), "Imagem").GetComponent<engine::Picture>()->emoji; }
};

struct Jogada {
    const char* name;
    /// Each picture is first dropped on the next screen.
    bool erraAntes;
    // Zero here or in granaAntes leaves the key out of the store, so the row starts as a profile
    // that has never had a score or money.
    int melhorAntes;
    int granaAntes;
    int granaDepois;
};

// GoogleTest finds this overload through the argument's type and prints the row's name instead of
// its raw bytes.
void PrintTo(const Jogada& jogada, std::ostream* out) { *out << jogada.name; }

class Game16PlayTest : public Game16Test, public ::testing::WithParamInterface<Jogada> {};

TEST_P(Game16PlayTest, TenRightPicturesScoreTenThreeSecondsAfterTheLast) {
    const Jogada& jogada = GetParam();
    if (jogada.melhorAntes > 0) h.Store().SetInt("Bia_Game_16", jogada.melhorAntes);
    if (jogada.granaAntes > 0) h.Store().SetInt("Bia_Grana", jogada.granaAntes);
    for (int i = 0; i < Game16::kTelas; ++i) {
        // The last picture has no next screen, so the remainder wraps it to screen 0, which is
        // already solved by then. The earlier ones meet a screen that is still empty.
        if (jogada.erraAntes) h.Drag(Btn(i), Sombra((i + 1) % Game16::kTelas));
        h.Drag(Btn(i), Sombra(i));
        // Checked after each picture and fatal, so a failure names the first picture that did not
        // count instead of showing up later as a wrong score.
        ASSERT_EQ(Jogo().acertos, i + 1) << Btn(i);
    }
    // Holds for the row with wrong drops too: a picture on the wrong screen does not raise erros.
    EXPECT_EQ(Jogo().erros, 0);
    // The drop came at the release, four steps before the end of the finger's drag.
    h.Run(Game16::kEsperaFim - 0.1);
    EXPECT_EQ(h.TopScene(), "Game16");
    h.Run(0.1);
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), "10");
    EXPECT_EQ(h.Store().GetInt("Bia_Game_16"), 10);
    EXPECT_EQ(h.Store().GetInt("Bia_Grana"), jogada.granaDepois);
}

// Money is paid for each finished game, not for a better score. In the last row the best score
// stays 10 while the money goes from 20 to 20 + 10 = 30.
INSTANTIATE_TEST_SUITE_P(Cases, Game16PlayTest,
                         ::testing::Values(Jogada{"AllRightAtOncePays", false, 0, 0, 10},
                                           Jogada{"WrongDropsOnTheWayCostNothing", true, 0, 0, 10},
                                           Jogada{"AnotherTenKeepsTheBestAndPaysAgain", false, 10, 20, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game16Test, TheBackButtonLeavesWithoutPointsBestScoreOrMoney) {
    // Nine right pictures are one short of a finished game. Running past kEsperaFim after leaving
    // shows that nothing delayed still pays or changes the scene.
    for (int i = 0; i < 9; ++i) h.Drag(Btn(i), Sombra(i));
    h.Click("Voltar");
    h.Run(Game16::kEsperaFim + 1);
    EXPECT_EQ(h.TopScene(), "Games");
    // Asks for the key and not its value, so even a stored 0 would fail.
    EXPECT_FALSE(h.Store().HasKey("Bia_Game_16"));
    EXPECT_FALSE(h.Store().HasKey("Bia_Grana"));
}

TEST_F(Game16Test, TheRightPictureFillsItsScreenAndLeavesTheTable) {
    const int i = 4;
    h.Drag(Btn(i), Sombra(i));
    EXPECT_FALSE(Exists(Btn(i)));
    EXPECT_EQ(Screen(i), Jogo().imagemCorreta[i]);
    EXPECT_TRUE(Part(Sombra(i), "Imagem").ActiveInHierarchy());
    EXPECT_TRUE(Part(Sombra(i), "Certo").ActiveInHierarchy());
    EXPECT_FALSE(h.Interactable(Sombra(i)));
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_EQ(Played(Jogo().AudioCertoErrado[0]), 1);
    EXPECT_EQ(Played(Jogo().AudiosPalavra[i]), 1);
    EXPECT_EQ(h.Text("Placar"), "1/10");
    // This log text marks a drop on a screen. The tests below expect it to be absent when a
    // picture lands anywhere else.
    EXPECT_TRUE(h.Engine().log.Contains("onenddrag"));
}

TEST_F(Game16Test, APictureOnTheWrongScreenGoesBackAndCanBeDraggedAgainAtOnce) {
    // Taken before the drag and later compared exactly, so the picture must return to the very
    // same place.
    const glm::vec2 home = Centre(Btn(2));
    h.Drag(Btn(2), Sombra(7));
    EXPECT_EQ(Centre(Btn(2)), home);
    EXPECT_EQ(Size(Btn(2)), glm::vec2(170, 170));
    EXPECT_TRUE(h.Get(Btn(2)).GetComponent<Apoio16>()->podArrastar);
    EXPECT_EQ(Jogo().acertos, 0);
    EXPECT_EQ(Jogo().erros, 0);
    EXPECT_EQ(Screen(7), "");
    EXPECT_TRUE(h.Interactable(Sombra(7)));
    EXPECT_EQ(Played(Jogo().AudioCertoErrado[1]), 1);
    EXPECT_EQ(Played(Jogo().AudioCertoErrado[0]), 0);
    EXPECT_TRUE(Part(Sombra(7), "Errado").ActiveInHierarchy());
    // Follows the failed drop without extra waiting, so a picture that stayed locked for a while
    // after its return would fail here.
    h.Drag(Btn(2), Sombra(2));
    EXPECT_EQ(Jogo().acertos, 1);
}

TEST_F(Game16Test, APictureOnAnotherPictureGoesBackAndTheLogNamesIt) {
    const glm::vec2 home = Centre(Btn(1));
    // The total is compared, so a sound of any kind during the drop would fail the test, not just
    // the right or wrong one.
    const std::size_t sounds = h.Mixer().played.size();
    h.Drag(Btn(1), Btn(6));
    EXPECT_EQ(Centre(Btn(1)), home);
    EXPECT_TRUE(h.Engine().log.Contains("naoSombraBTN6"));
    EXPECT_FALSE(h.Engine().log.Contains("onenddrag"));
    EXPECT_EQ(Jogo().acertos, 0);
    EXPECT_EQ(h.Mixer().played.size(), sounds);
}

TEST_F(Game16Test, APictureLetGoBesideEverythingGoesBack) {
    const glm::vec2 home = Centre(Btn(5));
    const std::size_t sounds = h.Mixer().played.size();
    // Both drags start from home. If the first one left the picture behind, the second would not
    // pick it up and the position check would fail.
    h.DragTo(home, Centre("Placar"));
    h.DragTo(home, Centre("Planta"));
    EXPECT_EQ(Centre(Btn(5)), home);
    EXPECT_EQ(Size(Btn(5)), glm::vec2(170, 170));
    EXPECT_FALSE(h.Engine().log.Contains("onenddrag"));
    // Given without a picture's name, so it rules out the message for all of them.
    EXPECT_FALSE(h.Engine().log.Contains("naoSombra"));
    EXPECT_EQ(Jogo().acertos, 0);
    EXPECT_EQ(h.Mixer().played.size(), sounds);
}

TEST_F(Game16Test, APictureIsSmallWhileDraggedAndItsOwnSizeBackInPlace) {
    const glm::vec2 from = Centre(Btn(3));
    const glm::vec2 to = Centre("Placar");
    // Posts the pointer events one by one, because a complete drag would leave no moment to look
    // at the picture between press and release. Each event gets a step in which the engine handles
    // it.
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, from});
    h.Steps(1);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Move, to});
    h.Steps(1);
    EXPECT_EQ(Size(Btn(3)), glm::vec2(Apoio16::kArrastado, Apoio16::kArrastado));
    EXPECT_EQ(Centre(Btn(3)), to);
    EXPECT_TRUE(h.Get(Btn(3)).GetComponent<Apoio16>()->Arrastando());
    h.Engine().PostPointer({engine::PointerEvent::Kind::Up, to});
    h.Steps(1);
    EXPECT_EQ(Size(Btn(3)), glm::vec2(170, 170));
    EXPECT_EQ(Centre(Btn(3)), from);
}

TEST_F(Game16Test, AScreenPlaysItsRecordingUnderTheOverlayThatHoldsOtherPresses) {
    const engine::SoundClip gravacao = Jogo().Audios[6];
    // The test waits for the recording's length less 0.1 seconds, which makes sense only for a
    // clip that has a length.
    ASSERT_GT(gravacao.length, 0);
    h.Click(Sombra(6));
    EXPECT_EQ(Played(gravacao), 1);
    EXPECT_TRUE(h.Active("FundoEspera"));
    EXPECT_EQ(Jogo().Tocando(), 6);
    h.Click(Sombra(2));  // lands on the overlay
    EXPECT_EQ(Played(Jogo().Audios[2]), 0);
    h.Run(gravacao.length - 0.1);
    EXPECT_TRUE(h.Active("FundoEspera"));
    h.Run(0.1);
    EXPECT_FALSE(h.Active("FundoEspera"));
    // -1 means that no screen is playing, which keeps it apart from screen 0.
    EXPECT_EQ(Jogo().Tocando(), -1);
    h.Click(Sombra(2));
    EXPECT_EQ(Played(Jogo().Audios[2]), 1);
}

TEST_F(Game16Test, ASolvedScreenCanNoLongerBePressed) {
    h.Drag(Btn(0), Sombra(0));
    h.Click(Sombra(0));
    // The count includes the drop itself, so this also shows that solving a screen does not play
    // its recording.
    EXPECT_EQ(Played(Jogo().Audios[0]), 0);
    EXPECT_FALSE(h.Active("FundoEspera"));
}

TEST_F(Game16Test, EachScreenKeepsOnePersonOfTheFileWithTheirPictureAndRecording) {
    // Loads the file a second time as the reference. The game shuffles the people, so index i on
    // the table is not index i in the file, and the record is found by the picture on the button
    // instead.
    Game16Content content = Game16Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    std::set<std::string> pessoas;
    for (int i = 0; i < Game16::kTelas; ++i) {
        const std::string figura = h.Text(Btn(i));
        const auto found = std::find_if(content.Televisoes.begin(), content.Televisoes.end(),
                                        [&](const auto& tv) { return tv.figura == figura; });
        ASSERT_NE(found, content.Televisoes.end()) << figura;
        EXPECT_EQ(Jogo().Audios[i], found->Audio) << figura;
        EXPECT_EQ(Jogo().imagemCorreta[i], found->imagemCorreta) << figura;
        EXPECT_EQ(Part(Btn(i), "Figura").GetComponent<engine::Picture>()->emoji, figura);
        pessoas.insert(figura);
    }
    // A set drops duplicates, so its size equals kTelas only if no picture was dealt twice.
    EXPECT_EQ(pessoas.size(), static_cast<std::size_t>(Game16::kTelas));
}

TEST(Game16ShuffleTest, ThePeopleAndThePlacesOfThePicturesChangeFromGameToGame) {
    std::set<std::string> primeiras;
    std::set<float> lugares;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Harness h(nullptr, seed);
        Estaticos3D::Logado = "Bia";
        h.Load("Game16");
        primeiras.insert(h.Text("BTN0"));
        lugares.insert(h.Get("BTN0").rect->anchoredPosition.x);
    }
    // Two different values among six seeds are enough, as some seeds may well give the same person
    // or place.
    EXPECT_GT(primeiras.size(), 1u);
    EXPECT_GT(lugares.size(), 1u);
}

}  // namespace
