/*
 * Plays Game 5 through its buttons on a test harness, from opening the game to the result screen,
 * and checks the score, the stored values, the sounds and what is visible. The shared helper opens
 * a picture, finds an answer button by its text and then runs the clock for as long as the
 * judgement takes, so a later step never meets a panel still being judged. The fixtures differ in
 * who presses Start: the plain one does it in SetUp, the parameterised ones leave it to the test
 * body. Timing checks look shortly before and shortly after the expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game05/Game5_Principal.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Lucas fills the aquarium from the 2D games menu. A picture button is named by its record's place; a
/// right answer is judged for twice its recording's length (the recording, then the right sound for as
/// long again), a wrong one for the error sound's length and 0.5 s. Each wait ends on the first step at or
/// after its time, so a judgement may take up to a step longer per wait.
class Game5Play {
public:
    Harness h;

    void Open() { h.OpenGame(5, "Lucas"); }

    // Looks the component up on each call rather than keeping a pointer, since the scene changes
    // to the result screen at the end of a game. The exception then names the scene reached, and
    // gtest reports it as a failure.
    Game5_Principal& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game5_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    // Valid only once a picture has been opened, because idClicado is used directly as an index
    // into Lista.
    const InfoGame5& Aberta() const { return Jogo().Lista[static_cast<std::size_t>(Jogo().idClicado)]; }
    /// The answer button showing the open question's right answer, or else a wrong one.
    std::string Resposta(bool certa) const {
        // Respostas[0] is the right answer in the content, but the buttons may show the three in
        // another order, so the search goes by text. Comparing the match with certa lets one loop
        // serve both needs: for false it returns the first button whose text is not the right
        // answer.
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Resposta" + std::to_string(i);
            if ((h.Text(name) == Aberta().Respostas[0]) == certa) return name;
        }
        ADD_FAILURE() << "no such answer";
        return "";
    }
    // With a recording of 2 s this gives 4 s and three frames. It reads the open question, so
    // Right takes the value before it clicks and runs.
    double Acerto() const { return 2 * Aberta().Audio.length + 3 * Harness::kFrame; }
    double Erro() const { return Jogo().AudioErro.length + 0.5 + 3 * Harness::kFrame; }

    /// The tick on a picture button.
    bool Certo(const std::string& figura) const { return h.Get(figura).FindChild("Certo")->ActiveSelf(); }

    void Start() { h.Click("Start"); }
    void Abre(int figura) { h.Click(std::to_string(figura)); }
    void Right(int figura) {
        Abre(figura);
        const double judged = Acerto();
        h.Click(Resposta(true));
        h.Run(judged);
    }
    void Wrong(int figura) {
        Abre(figura);
        h.Click(Resposta(false));
        h.Run(Erro());
    }
    /// Runs until the result screen (the game waits 2 s after its end).
    void ToScore() { h.Run(2.1); }
};

class Game5Test : public ::testing::Test, public Game5Play {
protected:
    void SetUp() override {
        Open();
        Start();
    }
};

struct Pass {
    const char* name;
    int erros;
    int pontos;
};

class Game5PassTest : public ::testing::TestWithParam<Pass>, public Game5Play {
protected:
    void SetUp() override { Open(); }
};

// Wrong answers go to pictures 0 and 1, which are then answered right in the second loop, so a
// mistake must not use up a picture. TwoWrong makes two mistakes and eight right answers: 10 - 2 =
// 8 points. The scene is checked before ToScore to show that the last judgement does not open the
// result screen by itself.
TEST_P(Game5PassTest, EightRightAnswersScoreTenLessTheWrongOnesAndPay) {
    Start();
    for (int e = 0; e < GetParam().erros; ++e) Wrong(e);
    for (int r = 0; r < Game5_Principal::kRodadas; ++r) Right(r);
    ASSERT_EQ(h.TopScene(), "Game5");
    ToScore();
    h.ExpectPaidResult(5, "Lucas", GetParam().pontos);
}

INSTANTIATE_TEST_SUITE_P(Cases, Game5PassTest,
                         ::testing::Values(Pass{"Flawless", 0, 10}, Pass{"OneWrong", 1, 9}, Pass{"TwoWrong", 2, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Fail {
    const char* name;
    int acertos;
    int pontos;
};

class Game5FailTest : public ::testing::TestWithParam<Fail>, public Game5Play {
protected:
    void SetUp() override { Open(); }
};

// All the mistakes are made on picture 9. The right answers use at most pictures 0 to 6, so 9 is
// still on the shelf, and a wrong answer leaves it open to another try.
TEST_P(Game5FailTest, TheThirdWrongAnswerEndsTheGameWithTheRightOnesAtMostSixAndPaysNothing) {
    Start();
    for (int r = 0; r < GetParam().acertos; ++r) Right(r);
    for (int e = 0; e < Game5_Principal::kErros; ++e) Wrong(9);
    ASSERT_EQ(h.TopScene(), "Game5");
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_5"), GetParam().pontos);
    // A score of 0 must leave no key behind at all; GetInt alone could not tell a stored 0 from a
    // missing key.
    EXPECT_EQ(h.Store().HasKey("Lucas_Game_5"), GetParam().pontos > 0);
    EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

// Seven right answers are one short of a win, so the third mistake still ends the game, and the
// score is cut from 7 to 6.
INSTANTIATE_TEST_SUITE_P(Cases, Game5FailTest,
                         ::testing::Values(Fail{"NoneRight", 0, 0}, Fail{"TwoRight", 2, 2},
                                           Fail{"SevenRightAreCappedAtSix", 7, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game5Test, TheFirstFourPicturesOfTheShuffledOrderGoOnTheLeftShelf) {
    const auto& ordem = Jogo().SortNum;
    const auto& esquerda = h.Get("BoxBotoes2").Children();
    const auto& direita = h.Get("BoxBotoes").Children();
    ASSERT_EQ(esquerda.size(), 4u);
    ASSERT_EQ(esquerda.size() + direita.size(), Jogo().Lista.size());
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        // Position 5 of the order is place 5 - 4 = 1 on the right shelf. The button keeps the
        // record's number as its name wherever it lands, which is why the other tests can click
        // pictures by record.
        const auto& botao = i < 4 ? esquerda[i] : direita[i - 4];
        const auto record = static_cast<std::size_t>(ordem[i]);
        EXPECT_EQ(botao->name, std::to_string(record));
        EXPECT_EQ(botao->FindChild("Figura")->GetComponent<engine::Picture>()->emoji, Jogo().Lista[record].Img);
    }
}

TEST_F(Game5Test, APictureOpensItsQuestionWithTheThreeAnswersOnceEach) {
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    Abre(4);
    ASSERT_TRUE(h.Active("CanvasPergunta"));
    EXPECT_EQ(Jogo().idClicado, 4);
    EXPECT_EQ(h.Text("TxtPergunta"), Jogo().Lista[4].Pergunta);
    // Both lists are sorted before they are compared, so the order on the buttons does not matter
    // but a missing or repeated answer does.
    std::vector<std::string> shown{h.Text("Resposta0"), h.Text("Resposta1"), h.Text("Resposta2")};
    std::vector<std::string> answers(Jogo().Lista[4].Respostas.begin(), Jogo().Lista[4].Respostas.end());
    std::sort(shown.begin(), shown.end());
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(shown, answers);
}

TEST_F(Game5Test, APictureAnsweredRightCannotReopenItsPanel) {
    Right(3);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_FALSE(h.Interactable("3"));
    EXPECT_TRUE(Certo("3"));
    // The panel is looked at right after the click and again a second later, so an opening that
    // came with a delay would be noticed too.
    Abre(3);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    h.Run(1);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_EQ(Jogo().Acertos, 1);
}

TEST_F(Game5Test, APictureAnsweredWrongCanBeChosenAgain) {
    Wrong(5);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_TRUE(h.Interactable("5"));
    EXPECT_FALSE(Certo("5"));
    // The first mistake empties the heart named Vida2, not Vida0.
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, "🤍");
    Abre(5);
    EXPECT_TRUE(h.Active("CanvasPergunta"));
    EXPECT_EQ(Jogo().idClicado, 5);
}

// The three clicks come with no time between them. Acertos is already 1 before the clock runs,
// while Rodada moves on only when the judgement ends. The sound counts would show a second
// judgement even if the counters hid it.
TEST_F(Game5Test, AnAnswerPressedTwiceQuicklyCountsOnce) {
    Abre(0);
    const double judged = Acerto();
    const std::string certa = Resposta(true);
    h.Click(certa);
    h.Click(Resposta(false));
    h.Click(certa);
    EXPECT_EQ(Jogo().Acertos, 1);
    EXPECT_EQ(Jogo().Erros, 0);
    h.Run(judged);
    EXPECT_EQ(Jogo().Rodada, 1);
    EXPECT_EQ(std::count(h.Mixer().played.begin(), h.Mixer().played.end(), "fx:right"), 1);
    EXPECT_EQ(std::count(h.Mixer().played.begin(), h.Mixer().played.end(), "fx:wrong"), 0);
}

TEST_F(Game5Test, TheFilledSentenceStaysUntilThePanelCloses) {
    Abre(6);
    // A copy, so the expected text and length stay those of this question whatever is opened or
    // closed later.
    const InfoGame5 q = Aberta();
    h.Click(Resposta(true));
    EXPECT_EQ(h.Mixer().played.back(), q.Audio.id);
    EXPECT_EQ(h.Text("TxtPergunta"), q.Audio.id);  // the recording says the completed sentence
    EXPECT_TRUE(h.Active("Selo"));
    // For a 2 s recording the two looks fall at 3.9 s and 4.1 s, on either side of the 4 s at
    // which the panel must close and the round must count.
    h.Run(2 * q.Audio.length - 0.1);
    EXPECT_TRUE(h.Active("CanvasPergunta"));
    EXPECT_EQ(h.Text("TxtPergunta"), q.Audio.id);
    EXPECT_EQ(Jogo().Rodada, 0);
    h.Run(0.2);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_EQ(Jogo().Rodada, 1);
    EXPECT_EQ(h.Text("Rodada"), "1/8");
    EXPECT_EQ(h.Mixer().played.back(), "fx:pop");
}

TEST_F(Game5Test, ARightAnswerBringsItsPathAndAnimalButPlaceSevenOnlyItsAnimal) {
    for (int figura = 0; figura < 10; ++figura) {
        EXPECT_FALSE(h.Active("Peixe" + std::to_string(figura))) << figura;
        // The place without a path is left out here and looked up below with FindPath, where a
        // null result proves that the object does not exist, rather than being merely hidden.
        if (figura != Game5_Principal::kSemCaminho) {
            EXPECT_FALSE(h.Active("Caminho" + std::to_string(figura))) << figura;
        }
    }
    EXPECT_EQ(h.Engine().FindPath("Caminho7"), nullptr);
    Right(7);
    EXPECT_TRUE(h.Active("Peixe7"));
    Right(2);
    EXPECT_TRUE(h.Active("Peixe2"));
    EXPECT_TRUE(h.Active("Caminho2"));
    EXPECT_FALSE(h.Active("Peixe3"));
    EXPECT_FALSE(h.Active("Caminho3"));
}

TEST_F(Game5Test, AWrongAnswerSoundsWrongAndClosesThePanelHalfASecondAfter) {
    Abre(1);
    const std::string pergunta = h.Text("TxtPergunta");
    h.Click(Resposta(false));
    EXPECT_EQ(h.Mixer().played.back(), "fx:wrong");
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(h.Text("TxtPergunta"), pergunta);
    // The looks fall 0.4 s and 0.6 s after the error sound, around the half second of the wait.
    // The question text must keep its gap, as a wrong answer does not fill the sentence.
    h.Run(Jogo().AudioErro.length + 0.4);
    EXPECT_TRUE(h.Active("CanvasPergunta"));
    h.Run(0.2);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_TRUE(Jogo().podeClicar);
    EXPECT_FALSE(h.Active("Peixe1"));
}

// The eight rounds use pictures 0 to 7, which leaves 8 and 9 unanswered. Picture 8 could still be
// pressed, so it is the end of the game that has to refuse the click.
TEST_F(Game5Test, NothingMoreIsAnsweredOnceTheGameIsWon) {
    for (int r = 0; r < Game5_Principal::kRodadas; ++r) Right(r);
    EXPECT_TRUE(Jogo().Acabou());
    Abre(8);  // a picture still on the shelf, in the two seconds before the result screen
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_FALSE(Jogo().podeClicar);
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), "10");
}

}  // namespace
