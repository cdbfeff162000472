/*
 * Plays Game 8 through clicks, drags and simulated time, then reads the game's fields, texts,
 * sounds and stored score. Game8Play holds the harness and the moves; the fixtures add it to a
 * gtest class and open the game, but leave pressing the start button to each test. An answer is
 * settled only when its sound is over, so the moves both act and run the clock for that long. The
 * first part asks for the odd picture and fills the word buttons, which the second part then has
 * dragged onto sentences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/DragAndDrop.hpp"
#include "games/game08/Game8_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Lucas plays the odd piece out from the 2D games menu. Each answer is judged for the length of its
/// clip: the right or wrong sound, and for a right sentence its recording twice over (the recording,
/// then the right sound for as long again).
class Game8Play {
public:
    Harness h;

    void Open() {
        h.OpenGame(8, "Lucas");
    }

    // Looked up afresh on each call. Once the game has given way to another scene, the exception
    // names that scene, which tells more than a null pointer would.
    Game8_Principal& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game8_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    // Rodada picks an entry of SortRodada, and that entry is the place: in round 2 with
    // SortRodada[2] equal to 5, the scene's picture is ListaImg[5].
    const std::string& Cena() const {
        return Jogo().ListaImg[static_cast<std::size_t>(Jogo().SortRodada[static_cast<std::size_t>(Jogo().Rodada)])];
    }
    // Goes through the same index as Cena, so picture, word and sentence belong to one place. The
    // answer changes when Rodada moves on, so tests take what they need before running the clock.
    const InfoGame8& Info() const {
        return Jogo().Lista[static_cast<std::size_t>(Jogo().SortRodada[static_cast<std::size_t>(Jogo().Rodada)])];
    }
    std::string Figura(int peca) const {
        return h.Get("Peca" + std::to_string(peca)).FindChild("Figura")->GetComponent<engine::Picture>()->emoji;
    }
    /// The pieces showing another picture than the scene's.
    std::vector<int> Estranhas() const {
        std::vector<int> odd;
        for (int i = 0; i < 8; ++i)
            if (Figura(i) != Cena()) odd.push_back(i);
        return odd;
    }
    std::string Peca(int i) const { return "Peca" + std::to_string(i); }
    // Needs a round on show with an odd piece in it. Piece 0 will do unless it is the odd one, and
    // then piece 1 must be normal.
    std::string PecaNormal() const { return Peca(Estranhas()[0] == 0 ? 1 : 0); }

    // The extra frame carries the run past the end of the clip, so that the answer is already
    // counted when the caller looks.
    double Acerto() const { return Jogo().AudioAcerto.length + Harness::kFrame; }
    double Erro() const { return Jogo().AudioErro.length + Harness::kFrame; }

    void Start() { h.Click("Inicio"); }
    void RightPiece() {
        h.Click(Peca(Estranhas().at(0)));
        h.Run(Acerto());
    }
    void WrongPiece() {
        h.Click(PecaNormal());
        h.Run(Erro());
    }
    /// The word button that reads `word`, or the first that does not when `other`.
    std::string Botao(const std::string& word, bool other = false) {
        for (int i = 0; i < 8; ++i) {
            const std::string name = "Palavra" + std::to_string(i);
            if (!h.Engine().FindPath(name)) continue;
            if ((h.Text(name) == word) != other) return name;
        }
        ADD_FAILURE() << "no button for " << word;
        return "";
    }
    void RightWord() {
        // Worked out before the drag, while Info still names the sentence being answered.
        const double judged = 2 * Info().Audio.length + Harness::kFrame;
        h.Drag(Botao(Info().Palavra), "TxtFrase");
        h.Run(judged);
    }
    void WrongWord() {
        h.Drag(Botao(Info().Palavra, true), "TxtFrase");
        h.Run(Erro());
    }
    /// The first part with `erros` errors first, then eight right pieces.
    void FirstPart(int erros = 0) {
        Start();
        for (int e = 0; e < erros; ++e) WrongPiece();
        for (int r = 0; r < 8; ++r) RightPiece();
    }
    /// Runs until the result screen (the game waits 2 s after its end).
    void ToScore() { h.Run(2.1); }
};

class Game8Test : public ::testing::Test, public Game8Play {
protected:
    void SetUp() override { Open(); }
};

struct Pass {
    const char* name;
    int errosPrimeira;
    int errosSegunda;
    int pontos;
};

class Game8PassTest : public ::testing::TestWithParam<Pass>, public Game8Play {
protected:
    void SetUp() override { Open(); }
};

// Errors of the first part cost nothing: two there and one in the second part give 10 - 1 = 9, not
// 7.
TEST_P(Game8PassTest, EightSentencesScoreTenLessTheSecondPartsErrorsAndPay) {
    FirstPart(GetParam().errosPrimeira);
    // Stops here if the second part has not begun, as the word drags below would have no meaning.
    ASSERT_FALSE(Jogo().primeiroJogo);
    for (int e = 0; e < GetParam().errosSegunda; ++e) WrongWord();
    for (int r = 0; r < 8; ++r) RightWord();
    ToScore();
    h.ExpectPaidResult(8, "Lucas", GetParam().pontos);
}

INSTANTIATE_TEST_SUITE_P(Cases, Game8PassTest,
                         ::testing::Values(Pass{"Flawless", 0, 0, 10}, Pass{"TwoFirstPartErrorsAreForgotten", 2, 1, 9},
                                           Pass{"TwoErrors", 0, 2, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Fail {
    const char* name;
    bool primeiraParte;
    int acertos;
    int pontos;
};

class Game8FailTest : public ::testing::TestWithParam<Fail>, public Game8Play {
protected:
    void SetUp() override { Open(); }
};

// The second-part case brings two errors from the first part along. Were they still counted, the
// first wrong word would end the game, so the case also shows that the count restarts. Five right
// words then score 5, while seven right pieces are cut to 6.
TEST_P(Game8FailTest, TheThirdErrorEndsTheGameWithTheRightAnswersOfThePartAtMostSix) {
    if (GetParam().primeiraParte) {
        Start();
        for (int r = 0; r < GetParam().acertos; ++r) RightPiece();
        for (int e = 0; e < 3; ++e) WrongPiece();
    } else {
        FirstPart(2);
        for (int r = 0; r < GetParam().acertos; ++r) RightWord();
        for (int e = 0; e < 3; ++e) WrongWord();
    }
    // The game stays on screen for a while after its last error, so the scene must not have
    // changed yet.
    ASSERT_EQ(h.TopScene(), "Game8");
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_8"), GetParam().pontos);
    // A lost game stores its points but pays no money, so the key is never created.
    EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Game8FailTest,
                         ::testing::Values(Fail{"FirstPartAfterThree", true, 3, 3},
                                           Fail{"SecondPartAfterFive", false, 5, 5},
                                           Fail{"FirstPartAfterSevenIsCappedAtSix", true, 7, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Draws the pieces directly, without playing, and walks through all eight rounds 25 times. The
// special case depends on chance, so the last expectation makes sure that it came up at least
// once.
TEST_F(Game8Test, TheOddPieceNeverShowsTheScenesOwnPicture) {
    Start();
    Game8_Principal& jogo = Jogo();
    bool sawOwnPlace = false;
    for (int draw = 0; draw < 200; ++draw) {
        jogo.Rodada = draw % 8;
        jogo.colocarImagem();
        const auto odd = Estranhas();
        ASSERT_EQ(odd.size(), 1u) << "draw " << draw;
        // SortNum[0] serves twice: it is the position of the odd piece and also the place whose
        // picture it would show. If it is 4 and the scene is place 4 too, the piece would look
        // like the others, so SortNum[1] supplies the picture.
        const auto place = static_cast<std::size_t>(jogo.SortNum[0]);
        EXPECT_EQ(odd[0], jogo.SortNum[0]);
        // The odd piece's own place names the scene's picture: it borrows the next place's.
        const bool ownPlace = jogo.ListaImg[place] == Cena();
        sawOwnPlace = sawOwnPlace || ownPlace;
        EXPECT_EQ(Figura(odd[0]), jogo.ListaImg[ownPlace ? static_cast<std::size_t>(jogo.SortNum[1]) : place]);
    }
    EXPECT_TRUE(sawOwnPlace);
}

TEST_F(Game8Test, AClickOnANormalPieceIsWrongAndTheSamePictureStays) {
    EXPECT_TRUE(h.Active("Inicio"));
    Start();
    EXPECT_FALSE(h.Active("CanvasInicio"));
    const std::string cena = Cena();
    const int odd = Estranhas().at(0);
    h.Click(PecaNormal());
    EXPECT_EQ(h.Mixer().played.back(), "fx:wrong");
    h.Click(Peca(odd));  // while the wrong sound plays: ignored
    h.Run(Erro());
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_EQ(Cena(), cena);
    EXPECT_EQ(Estranhas(), std::vector<int>{odd});
    // A word is written on a button only by a hit, so the first button is still blank after an
    // error.
    EXPECT_EQ(h.Text("Palavra0"), "");
    // The hearts are read one frame after the error is counted. The first error empties Vida2, the
    // highest number.
    h.Steps(1);
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, "🤍");
}

TEST_F(Game8Test, EachHitWritesItsWordOnTheNextButtonAndTheSecondPartStartsClean) {
    Start();
    for (int r = 0; r < 3; ++r) {
        // Kept before the click, since the hit moves Info on to the next round.
        const std::string word = Info().Palavra;
        RightPiece();
        EXPECT_EQ(h.Text("Palavra" + std::to_string(r)), word);
    }
    // Two errors are made on purpose: without them, finding Erros at 0 in the second part would
    // prove nothing about the reset.
    WrongPiece();
    WrongPiece();
    for (int r = 3; r < 8; ++r) RightPiece();
    EXPECT_FALSE(Jogo().primeiroJogo);
    EXPECT_EQ(Jogo().Erros, 0);
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_EQ(Jogo().Rodada, 0);
    EXPECT_FALSE(h.Active("BoxImagens"));
    EXPECT_TRUE(h.Active("BoxFrases"));
    EXPECT_EQ(h.Text("TxtFrase"), Info().Frase);
}

// The pointer goes down, moves and comes up in separate frames, so the button's place can be
// checked in mid-drag. After the release alone, a button that had followed the pointer and jumped
// back would look the same.
TEST_F(Game8Test, WordButtonsAreDraggedOnlyInTheSecondPart) {
    Start();
    const glm::vec3 place = h.Get("Palavra0").WorldPosition();
    EXPECT_FALSE(h.Get("Palavra0").GetComponent<DragAndDrop>()->enabled);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, glm::vec2(place)});
    h.Steps(1);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Move, glm::vec2(place) + glm::vec2(0, 300)});
    h.Steps(1);
    EXPECT_EQ(h.Get("Palavra0").WorldPosition(), place);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Up, glm::vec2(place) + glm::vec2(0, 300)});
    h.Steps(1);
    for (int r = 0; r < 8; ++r) RightPiece();
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(h.Get("Palavra" + std::to_string(i)).GetComponent<DragAndDrop>()->enabled) << i;
}

TEST_F(Game8Test, ARightWordFillsTheGapAndLeavesTheBoard) {
    FirstPart();
    // A copy, because it is still needed after the round has changed.
    const InfoGame8 info = Info();
    const std::string botao = Botao(info.Palavra);
    h.Drag(botao, "TxtFrase");
    std::string completa = info.Frase;
    // The gap is five underscores, and exactly those five characters give way to the word.
    completa.replace(completa.find("_____"), 5, info.Palavra);
    EXPECT_EQ(h.Text("TxtFrase"), completa);
    EXPECT_EQ(h.Engine().FindPath(botao), nullptr);
    EXPECT_EQ(h.Mixer().played.back(), info.Audio.id);
    h.Run(2 * info.Audio.length + Harness::kFrame);
    // Eight of these sounds come from the first part's pieces and the ninth from this word. It
    // follows the recording, hence the wait of twice the recording's length.
    EXPECT_EQ(std::count(h.Mixer().played.begin(), h.Mixer().played.end(), "fx:right"), 9);
    EXPECT_EQ(Jogo().Rodada, 1);
    EXPECT_EQ(h.Text("TxtFrase"), Info().Frase);
}

TEST_F(Game8Test, AWordReleasedOverNothingIsNotJudged) {
    FirstPart();
    const std::string botao = Botao(Info().Palavra);
    const glm::vec2 place(h.Get(botao).WorldPosition());
    // Counting sounds catches a judgement of either kind, right or wrong, since each would play
    // something.
    const std::size_t sounds = h.Mixer().played.size();
    h.DragTo(place, place + glm::vec2(0, -120));  // below the board, over no sentence
    h.Run(1);
    EXPECT_EQ(glm::vec2(h.Get(botao).WorldPosition()), place);
    EXPECT_EQ(h.Mixer().played.size(), sounds);
    EXPECT_TRUE(Jogo().podeArrastar);
    EXPECT_EQ(Jogo().Erros, 0);
}

TEST_F(Game8Test, AWrongWordOnTheSentenceIsAnErrorAndJumpsBack) {
    FirstPart();
    const std::string frase = Info().Frase;
    const std::string botao = Botao(Info().Palavra, true);
    const glm::vec3 place = h.Get(botao).WorldPosition();
    h.Drag(botao, "TxtFrase");
    EXPECT_EQ(h.Mixer().played.back(), "fx:wrong");
    // Dragging is locked while the error sounds and comes back once it has been counted.
    EXPECT_FALSE(Jogo().podeArrastar);
    h.Run(Erro());
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_TRUE(Jogo().podeArrastar);
    EXPECT_EQ(h.Get(botao).WorldPosition(), place);
    EXPECT_EQ(h.Text("TxtFrase"), frase);
}

TEST_F(Game8Test, ADropWhileTheLastDropsSoundPlaysHasNoEffect) {
    FirstPart();
    const InfoGame8 info = Info();
    h.Drag(Botao(info.Palavra), "TxtFrase");
    const std::string completa = h.Text("TxtFrase");
    ASSERT_GT(info.Audio.length, 1.0) << "the second drag must fall within the recording";
    // Searched for after the first drop, when the right word's button is gone, so this is a button
    // still on the board with a wrong word.
    const std::string outro = Botao(info.Palavra, true);
    h.Drag(outro, "TxtFrase");
    EXPECT_EQ(Jogo().Erros, 0);
    EXPECT_EQ(h.Text("TxtFrase"), completa);
    EXPECT_EQ(std::count(h.Mixer().played.begin(), h.Mixer().played.end(), "fx:wrong"), 0);
    // No extra frame is added here, because the second drag has already used some of the waiting
    // time.
    h.Run(2 * info.Audio.length);
    EXPECT_EQ(Jogo().Acertos, 1);
    EXPECT_EQ(Jogo().Erros, 0);
    // The ignored word must stay available, as its own sentence is still to come.
    EXPECT_NE(h.Engine().FindPath(outro), nullptr);
}

}  // namespace
