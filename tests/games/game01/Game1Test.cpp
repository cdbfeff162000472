/*
 * Plays the word game by clicking named scene objects and advancing time in frames, then checks
 * game state, pictures, sounds, the current scene and the store. The helpers build on each other:
 * Words reads the current round, CardOf and WrongCard turn words into object names, PlayRound
 * clicks those cards, and PlayGame repeats rounds up to the result screen. Card presses count only
 * after a round's presentation, so each test has to run exactly the right time between clicks. A
 * separate parameterised test checks how rounds won become points, without opening a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/Mixer.hpp"
#include "games/game01/Game1.hpp"
#include "games/game01/Game1Card.hpp"
#include "games/game01/Game1Placar.hpp"
#include "state/Estaticos3D.hpp"
#include "frame/Look.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Lucas plays the word sequence from the 2D games menu. Time runs exactly as the rounds are timed:
/// presses count 1 s + 1.5 s per word + 1 s after a round starts; a right press is judged for 1.5 s,
/// a wrong one for 1 s, and the next round starts as the judgement ends.
class Game1Test : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        h.OpenGame(1, "Lucas");
    }

    // Looks the component up again on each call, because it is gone once another scene is on top.
    // Throwing then ends the test with the scene's name instead of dereferencing null.
    Game1& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game1>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    // Returns a copy, so a caller that keeps the words can go on using them after `rodada` has
    // moved to the next round.
    std::vector<std::string> Words() const { return Jogo().infos[static_cast<std::size_t>(Jogo().rodada)].palavra; }
    /// How long the current round is presented before its cards count.
    double Presentation() const { return 2 + 1.5 * static_cast<double>(Words().size()); }

    /// The card with `word` (card i has word palavras[i]).
    std::string CardOf(const std::string& word) const {
        // A card's name carries its index in `palavras`, not its place on the board, so the result
        // stays right after a shuffle. A word found at index 3 gives "Card3".
        const auto& palavras = Jogo().palavras;
        const auto found = std::find(palavras.begin(), palavras.end(), word);
        EXPECT_NE(found, palavras.end()) << word;
        return "Card" + std::to_string(found - palavras.begin());
    }
    /// A card whose word is not in the current round.
    std::string WrongCard() const {
        const auto words = Words();
        for (const auto& word : Jogo().palavras)
            if (std::find(words.begin(), words.end(), word) == words.end()) return CardOf(word);
        ADD_FAILURE() << "every card is in the round";
        return "";
    }
    // Positions are listed by card index, so two calls differ as soon as cards swap places, even
    // though the set of places is the same.
    std::vector<glm::vec3> Places() const {
        std::vector<glm::vec3> places;
        for (int i = 0; i < Game1::kCards; ++i) places.push_back(h.Get("Card" + std::to_string(i)).WorldPosition());
        return places;
    }

    // The presentation is counted from the end of the click. With two words it takes 2 + 1.5 * 2 =
    // 5 s, and on return the first press already counts.
    void StartGame() {
        h.Click("Start");
        h.Run(Presentation());
    }
    /// Plays the current round once its cards count: every word right, or right up to `wrongAt`, where
    /// a wrong card is pressed. Returns when the judgement of the last press is over, which is when the
    /// next round (or the result screen) begins.
    void PlayRound(int wrongAt = -1) {
        // The words are taken once, before any press: the wait after the last one ends in the next
        // round, where Words() would give a different list.
        const auto words = Words();
        for (int k = 0; k < static_cast<int>(words.size()); ++k) {
            if (k == wrongAt) {
                h.Click(WrongCard());
                h.Run(1.0);
                return;
            }
            h.Click(CardOf(words[static_cast<std::size_t>(k)]));
            h.Run(1.5);
        }
    }
    /// Plays rounds until the result screen, the round `lost` lost by a wrong press after one right one.
    void PlayGame(int lost = -1) {
        StartGame();
        // The lost round is pressed wrong at index 1, so it needs at least two words. After the
        // last round the scene is no longer "Game1", and the check before Presentation() keeps
        // Jogo() from throwing there. The ASSERT leaves only this helper, not the calling test.
        for (int r = 0; r < Game1::kRodadas; ++r) {
            ASSERT_EQ(h.TopScene(), "Game1") << "round " << r;
            PlayRound(r == lost ? 1 : -1);
            if (h.TopScene() == "Game1") h.Run(Presentation());
        }
    }
    bool Ticked(const std::string& card) const { return h.Get(card).FindChild("Certo")->ActiveInHierarchy(); }
    int Played(const std::string& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
};

// The cards are inactive until Start is clicked, so the menu state is checked before the play.
TEST_F(Game1Test, EightFlawlessRoundsFromTheMenuScoreTenAndPayTen) {
    EXPECT_TRUE(h.Active("Start"));
    EXPECT_FALSE(h.Active("Card0"));
    PlayGame();
    h.ExpectPaidResult(1, "Lucas", 10);
}

// Seven rounds won out of eight give 8.75 tenths, which rounds to 9.
TEST_F(Game1Test, OneLostRoundScoresNineAndStillPays) {
    PlayGame(3);
    h.ExpectPaidResult(1, "Lucas", 9);
}

// Two rounds are lost on their first press, so the third wrong press falls in the round with index
// 2. The scene must still be "Game1" one frame before the 1 s judgement is over and "Score" on the
// next frame. The money key must be absent, not merely zero.
TEST_F(Game1Test, TheThirdWrongPressEndsTheGameWithNothing) {
    StartGame();
    for (int r = 0; r < 2; ++r) {
        PlayRound(0);
        h.Run(Presentation());
    }
    EXPECT_EQ(Jogo().rodada, 2);
    h.Click(WrongCard());
    h.Run(1.0 - Harness::kFrame);
    EXPECT_EQ(h.TopScene(), "Game1");
    h.Steps(1);
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), "0");
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_1"), 0);
    EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

TEST_F(Game1Test, EachWordIsSaidAndShownInTurnThenTheFacesTurnUp) {
    const auto words = Words();
    h.Click("Start");
    h.Run(1.0 - Harness::kFrame);
    EXPECT_EQ(h.Text("Palavra0"), "");
    // The word slots are already active while their text is still empty, so a blank slot has to be
    // told by its text.
    EXPECT_TRUE(h.Active("Palavra4"));
    h.Steps(1);
    EXPECT_EQ(h.Text("Palavra0"), words[0]);
    EXPECT_EQ(Played(Jogo().infos[0].audioRodada[0].id), 1);
    h.Run(1.5);
    EXPECT_EQ(h.Text("Palavra1"), words[1]);
    EXPECT_EQ(Played(Jogo().infos[0].audioRodada[1].id), 1);
    EXPECT_EQ(h.Get("Card0").FindChild("Figura")->GetComponent<engine::Picture>()->emoji, Jogo().verso);

    h.Run(1.5 + 1.0 - Harness::kFrame);
    EXPECT_FALSE(Jogo().PodeClicar());
    EXPECT_TRUE(h.Active("Palavra0"));
    h.Steps(1);
    EXPECT_TRUE(Jogo().PodeClicar());
    EXPECT_FALSE(h.Active("Palavra0"));
    h.Run(1.0);  // the cards have turned
    for (int i = 0; i < Game1::kCards; ++i) {
        const auto& card = h.Get("Card" + std::to_string(i));
        EXPECT_EQ(card.FindChild("Figura")->GetComponent<engine::Picture>()->emoji, Jogo().figuras[i]);
        EXPECT_FLOAT_EQ(card.transform.localScale.x, 1);
    }
    EXPECT_EQ(h.Get("Vez").GetComponent<engine::Picture>()->emoji, Game1Placar::kClicar);
}

// Watches frame by frame instead of at chosen moments, since a face shown for one frame during a
// shuffle would slip past a check made only at the end.
TEST_F(Game1Test, PressesCountOnlyOnceEveryFaceShowsAndNoShuffleShowsAFace) {
    const auto side = [&](int i) { return h.Get("Card" + std::to_string(i)).GetComponent<Game1Card>()->figura->emoji; };
    int shuffles = 0, countedSteps = 0;
    bool counted = false;
    const auto watch = [&](double seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames, so a quotient that lands just
        // under an integer doesn't lose a step.
        for (int step = 0; step < static_cast<int>(seconds / Harness::kFrame + 0.5); ++step) {
            const auto before = Places();
            h.Steps(1);
            if (h.TopScene() != "Game1") return;
            // A changed position is how a shuffle is recognised. On that frame the cards must show
            // `verso`, or the player could follow a face to its new place.
            if (Places() != before) {
                ++shuffles;
                for (int i = 0; i < Game1::kCards; ++i) EXPECT_EQ(side(i), Jogo().verso) << "card " << i;
            }
            // From the first step presses count to the first press, every card shows its face.
            if (Jogo().PodeClicar() && !std::exchange(counted, true)) {
                ++countedSteps;
                for (int i = 0; i < Game1::kCards; ++i) EXPECT_EQ(side(i), Jogo().figuras[i]) << "card " << i;
            }
        }
    };
    h.Click("Start");
    for (int r = 0; r < 3; ++r) {
        counted = false;
        watch(Presentation());
        ASSERT_TRUE(Jogo().PodeClicar());
        const auto words = Words();
        // Round 1 is lost on its first press, which is judged for 1 s and leaves no further words
        // to press. The other two rounds are played to the end, so shuffles after both outcomes
        // are covered.
        h.Click(r == 1 ? WrongCard() : CardOf(words[0]));
        watch(r == 1 ? 1.0 : 1.5);
        for (std::size_t k = 1; r != 1 && k < words.size(); ++k) {
            h.Click(CardOf(words[k]));
            watch(1.5);
        }
    }
    // One shuffle for each of the three rounds played, the last of them falling in the final wait
    // of the loop.
    EXPECT_EQ(shuffles, 3);
    EXPECT_EQ(countedSteps, 3);
}

TEST_F(Game1Test, PressesWhileWordsAreSaidOrAPressIsJudgedAreIgnored) {
    const auto words = Words();
    h.Click("Start");
    h.Run(0.5);
    h.Click(CardOf(words[0]));
    h.Click(WrongCard());
    h.Run(1.0);
    h.Click(CardOf(words[0]));
    // Each click takes one frame, so the three ignored clicks add three frames to the 1.5 s of
    // waiting. Subtracting this from the presentation brings the test to the very moment presses
    // start to count.
    const double pressed = 0.5 + 1.0 + 3 * Harness::kFrame;
    EXPECT_EQ(Jogo().contaClick, 0);
    EXPECT_EQ(Jogo().erros, 0);
    EXPECT_EQ(Played("fx:wrong"), 0);
    for (int i = 0; i < Game1::kCards; ++i) {
        // The cards stay interactable during the presentation: the game ignores the press, the
        // button isn't switched off.
        EXPECT_TRUE(h.Interactable("Card" + std::to_string(i))) << i;
        EXPECT_FALSE(Ticked("Card" + std::to_string(i))) << i;
    }
    h.Run(Presentation() - pressed);

    h.Click(CardOf(words[0]));
    h.Click(CardOf(words[1]));  // while the first press is judged
    // The ignored second click has already used one frame of the first press's 1.5 s judgement, so
    // one frame less is run here.
    h.Run(1.5 - Harness::kFrame);
    EXPECT_EQ(Jogo().contaClick, 1);
    EXPECT_TRUE(h.Interactable(CardOf(words[1])));
    h.Click(CardOf(words[1]));
    h.Run(1.5);
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_EQ(Jogo().rodada, 1);
    EXPECT_EQ(Jogo().erros, 0);
}

// Relies on the first round having two words: the second right press ends it. Pressing the
// finished card again must change neither `contaClick` nor `erros`, so a double tap costs no life.
TEST_F(Game1Test, ARightCardCannotBePressedAgain) {
    const auto words = Words();
    StartGame();
    h.Click(CardOf(words[0]));
    h.Run(1.5);
    EXPECT_FALSE(h.Interactable(CardOf(words[0])));
    EXPECT_TRUE(Ticked(CardOf(words[0])));
    EXPECT_EQ(h.Get("Passo0").GetComponent<engine::Picture>()->emoji, Game1Placar::kPassoFeito);
    EXPECT_EQ(h.Get("Passo1").GetComponent<engine::Picture>()->emoji, Game1Placar::kPasso);
    EXPECT_FALSE(h.Active("Passo2"));  // a step for each word of the round
    EXPECT_EQ(Played(Jogo().infos[0].audioRodada[0].id), 2);  // said in the round, and again for the press

    h.Click(CardOf(words[0]));
    h.Run(1.5);
    EXPECT_EQ(Jogo().contaClick, 1);
    EXPECT_EQ(Jogo().erros, 0);
    h.Click(CardOf(words[1]));
    h.Run(1.5);
    EXPECT_EQ(Jogo().rodada, 1);
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_TRUE(h.Interactable(CardOf(words[0])));  // every card counts again in the next round
    EXPECT_FALSE(Ticked(CardOf(words[0])));
}

TEST_F(Game1Test, AWrongPressMidSequenceLosesTheRoundAndTheNextIsShuffledAfresh) {
    const auto words = Words();
    StartGame();
    h.Click(CardOf(words[0]));
    h.Run(1.5);
    const auto before = Places();
    h.Click(WrongCard());
    EXPECT_EQ(Played("fx:wrong"), 1);
    h.Run(1.0);

    EXPECT_EQ(Jogo().rodada, 1);
    EXPECT_EQ(Jogo().contaClick, 0);
    EXPECT_EQ(Jogo().erros, 1);
    EXPECT_EQ(Jogo().acertos, 0);
    const auto after = Places();
    EXPECT_NE(after, before);
    // Sorting both lists by x and then y removes the card order. Equal sorted lists with unequal
    // originals prove a permutation of the same places.
    auto sortedBefore = before, sortedAfter = after;
    const auto byPlace = [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    std::sort(sortedBefore.begin(), sortedBefore.end(), byPlace);
    std::sort(sortedAfter.begin(), sortedAfter.end(), byPlace);
    EXPECT_EQ(sortedAfter, sortedBefore);  // the cards only swapped places
    EXPECT_EQ(h.Text("Palavra0"), "");
    EXPECT_TRUE(h.Interactable(CardOf(words[0])));
    // The round label and the lives are read one frame after the round changes. That frame belongs
    // to the new presentation, so the next wait is one frame shorter.
    h.Steps(1);
    EXPECT_EQ(h.Text("Rodada"), "2/8");
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, Game1Placar::kVidaGasta);
    EXPECT_EQ(h.Get("Vida1").GetComponent<engine::Picture>()->emoji, Game1Placar::kVida);

    h.Run(Presentation() - Harness::kFrame);
    PlayRound();
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_EQ(Jogo().rodada, 2);
}

TEST_F(Game1Test, AfterAWrongPressTheCardThatWasDueShowsGreenUntilTheBoardTurns) {
    const auto words = Words();
    StartGame();
    h.Click(CardOf(words[0]));
    h.Run(1.5);
    const std::string due = CardOf(words[1]);
    h.Click(WrongCard());
    // 0.4 s lies inside the 1 s judgement of a wrong press, and the later 0.6 s completes it, when
    // the board has turned over again.
    h.Run(0.4);
    const auto& card = *h.Get(due).GetComponent<engine::Picture>();
    EXPECT_EQ(card.color, Look::kJudgedRight.top);
    EXPECT_FALSE(Ticked(due));  // not pressed: no tick
    // The card's index is read back from its name: "Card7" without its first four characters is 7.
    EXPECT_EQ(h.Get(due).FindDescendant("Figura")->GetComponent<engine::Picture>()->emoji,
              Jogo().figuras[static_cast<std::size_t>(std::stoi(due.substr(4)))]);
    h.Run(0.6);
    EXPECT_EQ(Jogo().rodada, 1);
    EXPECT_NE(h.Get(due).GetComponent<engine::Picture>()->color, Look::kJudgedRight.top);  // a back again
}

// The result key must not exist at all, since a stored zero would count as a finished play.
TEST_F(Game1Test, TheBackButtonLeavesWithoutAResult) {
    StartGame();
    h.Click("Voltar");
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_FALSE(h.Store().HasKey("Lucas_Game_1"));
}

struct PontosCase {
    int acertos;
    int pontos;
};

class Game1PontosTest : public ::testing::TestWithParam<PontosCase> {};

TEST_P(Game1PontosTest, RoundsTheTenthsToTheNearestWithHalvesToEven) {
    EXPECT_EQ(Game1::Pontos(GetParam().acertos), GetParam().pontos);
}

INSTANTIATE_TEST_SUITE_P(Acertos, Game1PontosTest,
                         ::testing::Values(PontosCase{0, 0}, PontosCase{1, 1}, PontosCase{2, 2}, PontosCase{3, 4},
                                           PontosCase{4, 5}, PontosCase{5, 6}, PontosCase{6, 8}, PontosCase{7, 9},
                                           PontosCase{8, 10}),
                         [](const auto& info) { return "Acertos" + std::to_string(info.param.acertos); });

}  // namespace
