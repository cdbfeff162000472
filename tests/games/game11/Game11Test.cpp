/*
 * Plays the unscramble game by dragging or tapping word tiles into the answer line, and checks the
 * line, the buttons, the sounds, the monkey and the final score. The tiles are shuffled, so the
 * helpers find them through the game's SortNum; Build places a whole sentence, and Answer also
 * checks it and waits for the next set. Input is off while a question is said, so Start and Listen
 * must run that time out before a tile can be placed. The tests also call some game methods
 * directly, to see that they refuse when their buttons would.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "games/game11/Game11Linha.hpp"
#include "games/game11/Game11_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Lia plays the unscramble game from the 2D games menu. Time runs as the game is timed: input is
/// off while the question is said; a right sentence takes its answer's length twice and the cheer
/// 0.8 s, a wrong one the wrong sound's length and the sulk 0.7 s, then the next set of tiles comes.
class Game11Test : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        h.OpenGame(11, "Lia");
    }

    // Fetched anew on each call and never kept across a scene change. Once the scene has no such
    // component it throws, naming the scene that is shown instead.
    Game11_Principal& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game11_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    const InfoGame11& Atual() const { return Jogo().Atual(); }
    std::size_t Tiles() const { return Atual().Letras.size(); }
    /// Waits out the question, until the controls answer again.
    void Listen() { h.Run(Atual().AudioPergunta.length + 2 * Harness::kFrame); }
    void Start() {
        h.Click("Start");
        Listen();
    }
    /// The tile that shows tile k of the sentence.
    std::string TileOf(std::size_t k) const {
        // SortNum holds, for each tile in the box, its place in the sentence, and this searches it
        // backwards. With {2, 0, 1}, the sentence's first word (k = 0) is found at index 1, so the
        // tile is "1". The number also tells equal words apart.
        const auto& order = Jogo().SortNum;
        const auto at = std::find(order.begin(), order.end(), static_cast<int>(k));
        return std::to_string(at - order.begin());
    }
    void Place(std::size_t k) { h.Drag(TileOf(k), "Resposta"); }
    /// Places the tiles in the sentence's order, or with its first two swapped.
    void Build(bool right = true) {
        // For a wrong sentence the order is 1, 0, 2, 3 and so on: 1 - k swaps the first two places
        // and leaves the others. It needs at least two tiles, and first two words that differ.
        for (std::size_t k = 0; k < Tiles(); ++k) Place(right || k > 1 ? k : 1 - k);
    }
    /// Builds and checks a sentence, and waits until the next set of tiles is said (or the game ends).
    void Answer(bool right) {
        Build(right);
        // Both lengths are read before the check, as the current question may be another one when
        // the wait is over.
        const double answer = Atual().AudioResposta.length;
        const double wrong = Jogo().AudioErro.length;
        h.Click("Check");
        // An answer of 2 s gives 2 * 2 + 0.8 + 0.1 = 4.9 s; the last 0.1 s covers waits that end
        // on whole frames.
        h.Run(right ? 2 * answer + 0.8 + 0.1 : wrong + 0.7 + 0.1);
        // Without this the next drag would fall while input is off and be lost. It is skipped once
        // another scene has come.
        if (h.TopScene() == "Game11") Listen();
    }
    std::string Line() const { return h.Text("TxtResp"); }
    int Played(const std::string& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    std::string Monkey() const { return h.Get("Macaco1").GetComponent<engine::Picture>()->emoji; }
    /// Makes the question with a word twice the first one asked.
    void AskFirstTheOneWithAWordTwice() {
        auto& jogo = Jogo();
        for (std::size_t i = 0; i < jogo.SortRodada.size(); ++i) {
            const auto& letras = jogo.Lista[static_cast<std::size_t>(jogo.SortRodada[i])].Letras;
            for (const auto& letra : letras)
                if (std::count(letras.begin(), letras.end(), letra) > 1) {
                    // A swap keeps every question in the order exactly once. It must come before
                    // Start, which asks the question at the front.
                    std::swap(jogo.SortRodada[0], jogo.SortRodada[i]);
                    return;
                }
        }
        // Ends only this helper; the test that called it still runs on, already marked as failed.
        FAIL() << "no question has a word twice";
    }
};

struct Ending {
    const char* name;
    int wrongFirst;  ///< wrong sentences before the right ones
    int right;       ///< right sentences, then wrong ones until the game ends
    int points;
};

class Game11EndingTest : public Game11Test, public ::testing::WithParamInterface<Ending> {};

TEST_P(Game11EndingTest, PlayedFromTheMenuToTheScore) {
    // The loop after the right answers asks for the scene before it asks for the errors, since
    // Jogo() throws once the score has come.
    const Ending ending = GetParam();
    EXPECT_TRUE(h.Active("Start"));
    Start();
    for (int k = 0; k < ending.wrongFirst; ++k) Answer(false);
    for (int k = 0; k < ending.right; ++k) Answer(true);
    while (h.TopScene() == "Game11" && Jogo().Erros < 3) Answer(false);
    // Leaves the game time to reach the score if it is still on its own scene.
    h.Run(2.1);
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(ending.points));
    EXPECT_EQ(h.Store().GetInt("Lia_Game_11"), ending.points);
    if (ending.points > 6)
        EXPECT_EQ(h.Store().GetInt("Lia_Grana"), 10);
    else
        EXPECT_FALSE(h.Store().HasKey("Lia_Grana"));
}

// With eight right sentences the score is 10 less the wrong ones. When the third wrong one ends
// the game it is the number of right ones, at most 6: seven right give 6, two give 2. The last
// case makes one error first and the loop adds the other two.
const Ending kEndings[] = {
    {"EightRightSentencesScoreTen", 0, 8, 10},
    {"OneWrongOnTheWayScoresNine", 1, 8, 9},
    {"TwoWrongOnTheWayScoreEight", 2, 8, 8},
    {"ThreeWrongAtOnceScoreNothing", 0, 0, 0},
    {"ThreeWrongAfterSevenRightScoreSix", 0, 7, 6},
    {"ThreeWrongAfterTwoRightScoreTwo", 1, 2, 2},
};
INSTANTIATE_TEST_SUITE_P(Endings, Game11EndingTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game11Test, TheQuestionIsSaidWithEveryControlOffAndTheTilesShuffled) {
    h.Click("Start");
    EXPECT_FALSE(h.Active("CanvasInicio"));
    EXPECT_EQ(Played(Atual().AudioPergunta.id), 1);
    // The game turns input off as a whole by switching off this object, so no single button needs
    // to be checked.
    EXPECT_FALSE(h.Active("EventSystem"));
    EXPECT_EQ(h.Get("BoxBotoes").Children().size(), Tiles());
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < Tiles(); ++i) shown.push_back(h.Text(std::to_string(i)));
    std::vector<std::string> letras = Atual().Letras;
    // Both lists are sorted because the tiles lie in shuffled order; only the words and how often
    // each occurs must agree.
    std::sort(shown.begin(), shown.end());
    std::sort(letras.begin(), letras.end());
    EXPECT_EQ(shown, letras);
    Place(0);  // no drag reaches a tile yet
    EXPECT_EQ(Line(), "");
    Listen();
    EXPECT_TRUE(h.Active("EventSystem"));
    // Input is back, but these two stay off as long as the line is empty.
    EXPECT_FALSE(h.Interactable("Undo"));
    EXPECT_FALSE(h.Interactable("Check"));
}

TEST_F(Game11Test, TilesJoinWithASpaceButNoneBeforeTheFullStopAndCheckWaitsForTheLast) {
    Start();
    std::string expected;
    for (std::size_t k = 0; k < Tiles(); ++k) {
        const std::string& letra = Atual().Letras[k];
        // Builds the line as the game should: "a", "b", "." becomes "a", then "a b", then "a b.".
        expected += (k == 0 || letra == "." ? "" : " ") + letra;
        // Asked before the tile is placed, so it covers every incomplete line, the empty one
        // included.
        EXPECT_FALSE(h.Interactable("Check")) << k;
        Place(k);
        EXPECT_EQ(Line(), expected);
        EXPECT_FALSE(h.Active(TileOf(k))) << "a placed tile leaves the box";
        EXPECT_TRUE(h.Interactable("Undo"));
    }
    EXPECT_EQ(Line(), Atual().FraseCompleta);
    EXPECT_TRUE(h.Interactable("Check"));
}

TEST_F(Game11Test, ATapPlacesATileAsADragDoesAndARightSentenceCanBeTappedTogether) {
    Start();
    for (std::size_t k = 0; k < Tiles(); ++k) {
        // Read anew for each tile, so that exactly one pop is required per tap.
        const int pops = Played("fx:pop");
        h.Click(TileOf(k));
        EXPECT_FALSE(h.Active(TileOf(k))) << "a tapped tile leaves the box";
        EXPECT_EQ(Played("fx:pop"), pops + 1);
    }
    EXPECT_EQ(Line(), Atual().FraseCompleta);
    EXPECT_TRUE(h.Interactable("Check"));
    h.Click("Undo");  // a tapped tile is taken back like a dropped one
    EXPECT_TRUE(h.Active(TileOf(Tiles() - 1)));
    EXPECT_FALSE(h.Interactable("Check"));
}

TEST_F(Game11Test, UndoTakesBackOnlyTheLastTileEvenWhenItsWordCameBefore) {
    // With a word used twice, an undo that searched by text could bring back the wrong tile; the
    // check by tile number would show it.
    AskFirstTheOneWithAWordTwice();
    Start();
    Build();
    const std::vector<std::string>& letras = Atual().Letras;
    std::string line = Line();
    // Runs from the last tile down to the second: with five tiles, k is 4, 3, 2, 1. The first is
    // undone separately, as it has no space before it and leaves the line empty.
    for (std::size_t k = Tiles(); k-- > 1;) {
        h.Click("Undo");
        // Removes the word and the space before it, or just the full stop, which was joined
        // without one. Sizes are in bytes on both sides, so accented letters come out right.
        line.erase(line.size() - (letras[k] == "." ? 1 : letras[k].size() + 1));
        EXPECT_EQ(Line(), line) << k;
        EXPECT_TRUE(h.Active(TileOf(k)));
        EXPECT_FALSE(h.Interactable("Check"));
        EXPECT_TRUE(h.Interactable("Undo"));
    }
    h.Click("Undo");
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(h.Interactable("Undo"));
    EXPECT_FALSE(h.Interactable("Check"));
    Build();
    EXPECT_EQ(Line(), Atual().FraseCompleta) << "the tiles taken back can be placed again";
}

TEST_F(Game11Test, UndoAndClearWithNothingPlacedChangeNothing) {
    Start();
    h.Click("Undo");
    Jogo().Undo();  // as if its button were live
    h.Click("Clear");
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(h.Interactable("Undo"));
    EXPECT_FALSE(h.Interactable("Check"));
    for (std::size_t i = 0; i < Tiles(); ++i) EXPECT_TRUE(h.Active(std::to_string(i)));
    // Shows that the needless undo left nothing behind: the first tile still lands at the start of
    // the line.
    Place(0);
    EXPECT_EQ(Line(), Atual().Letras[0]);
}

TEST_F(Game11Test, ClearTakesBackEveryTile) {
    Start();
    Build();
    h.Click("Clear");
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(h.Interactable("Undo"));
    EXPECT_FALSE(h.Interactable("Check"));
    for (std::size_t i = 0; i < Tiles(); ++i) EXPECT_TRUE(h.Active(std::to_string(i)));
    // The tiles must be usable again, not merely visible.
    Build();
    EXPECT_TRUE(h.Interactable("Check"));
}

TEST_F(Game11Test, RepeatSaysTheQuestionAgainWithInputOff) {
    Start();
    const std::string pergunta = Atual().AudioPergunta.id;
    // One tile is placed so that there is a line which repeating could lose.
    Place(0);
    h.Click("Repeat");
    EXPECT_EQ(Played(pergunta), 2);
    EXPECT_FALSE(h.Active("EventSystem"));
    EXPECT_EQ(Line(), Atual().Letras[0]) << "repeating keeps the line";
    Listen();
    EXPECT_TRUE(h.Active("EventSystem"));
}

TEST_F(Game11Test, ClearAndRepeatDoNothingWhileTheAnswerIsSaid) {
    Start();
    const std::string pergunta = Atual().AudioPergunta.id;
    Build();
    h.Click("Check");
    EXPECT_EQ(Played(Atual().AudioResposta.id), 1);
    EXPECT_FALSE(h.Interactable("Undo"));
    EXPECT_FALSE(h.Interactable("Check"));
    h.Click("Clear");
    h.Click("Repeat");
    EXPECT_EQ(Line(), Atual().FraseCompleta);
    EXPECT_FALSE(h.Active(TileOf(0)));
    EXPECT_EQ(Played(pergunta), 1);
    // The clicks above could have been stopped by the input being off; these calls reach the
    // methods themselves, which must refuse while an answer is judged.
    Jogo().Limpar();  // not even called straight
    Jogo().RepeteSom();
    EXPECT_EQ(Line(), Atual().FraseCompleta);
    EXPECT_EQ(Played(pergunta), 1);
}

TEST_F(Game11Test, ARightSentenceSaysItsAnswerThenTheMonkeysCheerAndTheNextQuestionComes) {
    Start();
    // Copied, because Atual() moves to the next question during the test.
    const InfoGame11 first = Atual();
    Build();
    h.Click("Check");
    EXPECT_EQ(Played(first.AudioResposta.id), 1);
    EXPECT_EQ(h.Get("Selo").GetComponent<engine::Picture>()->emoji, Game11Linha::kCerto);
    // After the first answer's length the cheer sounds and the point counts, but the round stays;
    // it changes after the same length again.
    h.Run(first.AudioResposta.length + Harness::kFrame);
    EXPECT_EQ(Played(Jogo().AudioAcerto.id), 1);
    EXPECT_EQ(Jogo().Acertos, 1);
    EXPECT_EQ(Jogo().Rodada, 0);
    h.Run(first.AudioResposta.length + Harness::kFrame);
    EXPECT_EQ(Jogo().Rodada, 1);
    EXPECT_EQ(Line(), "");
    h.Run(0.1);
    EXPECT_EQ(Monkey(), Jogo().ListaAnimMacaco[0].ListaImg[0]);
    // Together with the 0.1 s before, 0.85 s of cheering have passed, just more than its 0.8 s.
    h.Run(0.75);
    EXPECT_EQ(Monkey(), Jogo().ImgParado);
    EXPECT_EQ(Played(Atual().AudioPergunta.id), 1) << "the next question";
    EXPECT_NE(Atual().FraseCompleta, first.FraseCompleta);
    EXPECT_EQ(h.Get("BoxBotoes").Children().size(), Tiles());
    EXPECT_FALSE(h.Active("Selo"));
}

TEST_F(Game11Test, AWrongSentenceSulksAndAsksTheSameQuestionWithAFreshSetOfTiles) {
    Start();
    const InfoGame11 first = Atual();
    Build(false);
    EXPECT_NE(Line(), first.FraseCompleta);
    h.Click("Check");
    EXPECT_EQ(Played(Jogo().AudioErro.id), 1);
    EXPECT_EQ(Played(first.AudioResposta.id), 0);
    EXPECT_EQ(h.Get("Selo").GetComponent<engine::Picture>()->emoji, Game11Linha::kErrado);
    // The error counts and the line empties when the wrong sound ends; the extra 0.1 s reaches
    // into the sulk, so its first picture can be seen.
    h.Run(Jogo().AudioErro.length + 0.1);
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(Monkey(), Jogo().ListaAnimMacaco[1].ListaImg[0]);
    // Brings the sulk to about 0.75 s, past its 0.7 s, when the question is asked again.
    h.Run(0.65);
    EXPECT_EQ(Jogo().Rodada, 0);
    EXPECT_EQ(Played(first.AudioPergunta.id), 2) << "the same question again";
    EXPECT_EQ(h.Get("BoxBotoes").Children().size(), Tiles()) << "the failed attempt's tiles are gone";
    Listen();
    // TileOf reads the order now in force, so this also shows that the new tiles and SortNum
    // agree.
    Build();
    EXPECT_EQ(Line(), first.FraseCompleta);
}

}  // namespace
