/*
 * Plays the third game through the shared Harness, from the cards to the jigsaw and the result
 * screen. The fixture opens the game afresh for each test, and its helpers build on one another: a
 * pair's ID is turned into card indices, those into two clicks, and the clicks into a wait for the
 * verdict. Time moves only when a test runs the harness, so the waits decide which phase the
 * checks see. The jigsaw tests must find all pairs first, since the pieces come into play after
 * the cards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game03/Game3_Card.hpp"
#include "games/game03/Game3_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Lucas plays the memory cards and the jigsaw from the 2D games menu. An attempt: two cards, the
/// verdict 2 s later, then its clip (the pair's line, or the wrong sound) before the next attempt.
class Game3Test : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        h.OpenGame(3, "Lucas");
        h.Click("Start");
    }

    Game3_Principal& Jogo() const {
        // Looked up on each call, so a test that runs past the end of the game gets an exception
        // naming the scene instead of a null dereference.
        auto* jogo = h.Get("Controle").GetComponent<Game3_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    static std::string Card(int i) { return "Card" + std::to_string(i); }
    Game3_Card& Carta(int i) const { return *h.Get(Card(i)).GetComponent<Game3_Card>(); }
    /// The two cards of pair `id`.
    std::vector<int> Pair(int id) const {
        // Indices come out in ascending order, so a test naming [0] and [1] gets the same two
        // cards each time.
        std::vector<int> cards;
        for (int i = 0; i < Game3_Principal::kPecas; ++i)
            if (Carta(i).ID == id) cards.push_back(i);
        return cards;
    }
    /// Turns `a` and then `b` and waits out the verdict and its clip.
    void Attempt(int a, int b) {
        h.Click(Card(a));
        h.Click(Card(b));
        const bool pair = Carta(a).ID == Carta(b).ID;
        // The wait depends on the outcome: a pair plays the clip indexed by its ID, a mismatch the
        // wrong sound. The extra 0.1 s below carries the run past the clip's end.
        const double clip = pair ? Jogo().Audio[static_cast<std::size_t>(Carta(a).ID)].length : Jogo().AudioErro.length;
        h.Run(2 + clip + 0.1);
    }
    void FindPair(int id) {
        const auto cards = Pair(id);
        Attempt(cards[0], cards[1]);
    }
    /// A mismatch between a card of pair `a` and one of pair `b`.
    void Mismatch(int a, int b) { Attempt(Pair(a)[0], Pair(b)[1]); }
    void FindAllPairs() {
        for (int id = 0; id < Game3_Principal::kPares; ++id) FindPair(id);
        h.Run(1.1);  // the rows stop arranging their pieces
    }
    void PlaceAllPieces() {
        for (int k = 0; k < Game3_Principal::kPecas; ++k) h.Drag("Peca" + std::to_string(k), "Slot" + std::to_string(k));
    }
    // Counts since the mixer's list began, so a clip that may have sounded earlier needs a count
    // taken beforehand.
    int Played(const std::string& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    std::string Figura(int i) const { return Carta(i).figura->emoji; }
};

TEST_F(Game3Test, EightPairsAndSixteenPiecesFromTheMenuScoreTenAndPayTen) {
    FindAllPairs();
    EXPECT_FALSE(h.Active("BoxCards"));
    EXPECT_TRUE(h.Active("BoxQuebraCabeca"));
    PlaceAllPieces();
    EXPECT_TRUE(h.Active("ImgFinal"));
    EXPECT_FALSE(h.Active("Bandeja"));  // nothing of the empty tray sticks out behind the closing card
    EXPECT_FALSE(h.Active("Slot0"));
    EXPECT_EQ(Played(Jogo().FraseFinal.id), 1);
    h.Run(Jogo().FraseFinal.length + 2 + 0.1);
    h.ExpectPaidResult(3, "Lucas", 10);
}

/// The twentieth mismatch ends the game with nothing, however many pairs were found before.
class Game3FailTest : public Game3Test, public testing::WithParamInterface<int> {};

TEST_P(Game3FailTest, TheTwentiethMismatchEndsTheGameWithNothing) {
    const int pairs = GetParam();
    for (int id = 0; id < pairs; ++id) FindPair(id);
    // The mismatches use two pairs not yet found: with 6 found, IDs 6 and 7. The parameter can
    // therefore be at most kPares - 2.
    for (int k = 0; k < Game3_Principal::kErros - 1; ++k) Mismatch(pairs, pairs + 1);
    EXPECT_EQ(Jogo().Erros, Game3_Principal::kErros - 1);
    EXPECT_TRUE(Jogo().PodeClicar);
    Mismatch(pairs, pairs + 1);
    // The last attempt's wait covers only the verdict and its clip; the game stays on screen,
    // locked, until the 2 s below pass.
    EXPECT_EQ(h.TopScene(), "Game3");
    EXPECT_FALSE(Jogo().PodeClicar);
    h.Run(2);
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), "0");
    EXPECT_FALSE(h.Store().HasKey("Lucas_Game_3"));
    EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

INSTANTIATE_TEST_SUITE_P(PairsFoundBefore, Game3FailTest, testing::Values(0, 6));

TEST_F(Game3Test, TheFirstCardAgainAndAThirdCardWhileTwoAreOpenDoNothing) {
    // One card from each of three different pairs, so no two of them can match.
    const int a = Pair(0)[0], b = Pair(1)[0], c = Pair(2)[0];
    h.Click(Card(a));
    h.Click(Card(a));
    EXPECT_FALSE(Jogo().ObjCard[1]);
    h.Click(Card(b));
    // Two waits of 0.6 s make 1.2 s, still short of the 2 s verdict, so both cards are open during
    // the checks.
    h.Run(0.6);
    h.Click(Card(c));
    h.Run(0.6);
    EXPECT_EQ(Jogo().ObjCard[0], &h.Get(Card(a)));
    EXPECT_EQ(Jogo().ObjCard[1], &h.Get(Card(b)));
    EXPECT_EQ(Figura(c), Carta(c).ImgCards[0]);
    EXPECT_EQ(h.Text(Card(b)), Carta(b).StrFrase);
    // Counted from the second card, this reaches 3.2 s plus the clip, well past the moment the
    // cards turn back.
    h.Run(2 + Jogo().AudioErro.length);
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_TRUE(Jogo().PodeClicar);
    for (int i : {a, b}) {
        EXPECT_EQ(Figura(i), Carta(i).ImgCards[0]) << "card " << i << " turned back";
        EXPECT_EQ(h.Text(Card(i)), "");
        EXPECT_TRUE(Carta(i).LiberaClique);
    }
}

TEST_F(Game3Test, AFoundPairSaysItsClipThenShowsItsTwoPiecesAndNoText) {
    const auto cards = Pair(3);
    h.Click(Card(cards[0]));
    h.Click(Card(cards[1]));
    // Just 0.05 s past the verdict: the clip has started, but the cards still show their text.
    h.Run(2 + 0.05);
    EXPECT_EQ(Played(Jogo().Audio[3].id), 1);
    EXPECT_EQ(h.Text(Card(cards[0])), Carta(cards[0]).StrFrase);
    h.Run(Jogo().Audio[3].length);
    std::vector<std::string> pieces, shown;
    for (const auto& info : Jogo().Lista)
        if (info.ID == 3) pieces.push_back(info.ImgPeca);
    for (int i : cards) {
        shown.push_back(Figura(i));
        EXPECT_EQ(h.Text(Card(i)), "");
        EXPECT_FALSE(Carta(i).LiberaClique);
    }
    // Either card may show either piece, so both lists are sorted and compared regardless of
    // order.
    std::sort(pieces.begin(), pieces.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, pieces);
    EXPECT_EQ(Jogo().Acertos, 1);
    // A found card no longer takes clicks, so the first choice stays empty.
    h.Click(Card(cards[0]));
    EXPECT_FALSE(Jogo().ObjCard[0]);
}

TEST_F(Game3Test, APieceOnAnotherSlotGoesBackAndOnItsOwnSlotStaysThere) {
    FindAllPairs();
    EXPECT_EQ(h.Get("BoxCimaQC").Children().size(), 8u);
    EXPECT_EQ(h.Get("BoxBaixoQC").Children().size(), 8u);
    const glm::vec3 start = h.Get("Peca5").WorldPosition();
    const int wrongBefore = Played(Jogo().AudioErro.id);
    h.Drag("Peca5", "Slot6");
    EXPECT_EQ(h.Get("Peca5").WorldPosition(), start);
    // The piece may lie in either row, and both row names begin with "Box".
    EXPECT_EQ(h.Get("Peca5").Parent()->name.substr(0, 3), "Box");
    EXPECT_EQ(Jogo().contPeca, 0);
    EXPECT_EQ(Played(Jogo().AudioErro.id), wrongBefore + 1);

    h.Drag("Peca5", "Slot5");
    EXPECT_EQ(Jogo().contPeca, 1);
    EXPECT_EQ(h.Get("Peca5").Parent()->name, "Colisores") << "the piece is gone; its name is the slot's";
    EXPECT_FLOAT_EQ(h.Get("Slot5").Parent()->GetComponent<engine::Picture>()->color.a, 1);
}

}  // namespace
