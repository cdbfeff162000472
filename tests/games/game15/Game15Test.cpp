#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "games/game15/Game15Rule.hpp"
#include "games/game15/Game15_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Rita plays the interview from the 2D games menu. A right answer is judged for twice the length of
/// its recording, a wrong one for the error sound's length and 0.5 s; the next question shows as the
/// judgement ends.
class Game15Test : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        h.OpenGame(15, "Rita");
    }

    Game15_Principal& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game15_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    /// The box showing the right word, or (right = false) the first box showing a wrong one.
    std::string Box(bool right) const {
        const std::string& certa = Jogo().Atual().Respostas[0];
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Resposta" + std::to_string(i);
            if ((h.Text(name) == certa) == right) return name;
        }
        ADD_FAILURE() << "no such box";
        return "Resposta0";
    }
    double Judgement(bool right) const {
        return right ? 2 * Jogo().Atual().Audio.length : Jogo().AudioErro.length + 0.5;
    }
    /// Drops a box on the question and waits until the judgement is over.
    void Answer(bool right) {
        const double seconds = Judgement(right);
        h.Drag(Box(right), "Pergunta");
        h.Run(seconds);
    }
    bool InputOn() const { return h.Get("EventSystem").ActiveSelf(); }
    int Played(const std::string& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
};

struct Interview {
    const char* name;
    std::vector<int> wrongAt;
    /// Answers given before the game ended.
    int answers;
    int points;
};

void PrintTo(const Interview& game, std::ostream* out) { *out << game.name; }

class Game15PlayTest : public Game15Test, public ::testing::WithParamInterface<Interview> {};

TEST_P(Game15PlayTest, EndsWithThePointsOfItsAnswers) {
    const Interview& game = GetParam();
    h.Click("Start");
    for (int k = 0; k < game.answers; ++k) {
        ASSERT_EQ(h.TopScene(), "Game15") << "answer " << k;
        Answer(std::find(game.wrongAt.begin(), game.wrongAt.end(), k) == game.wrongAt.end());
    }
    EXPECT_EQ(Jogo().Rodada, game.answers);
    EXPECT_FALSE(InputOn());  // stays off after the last answer
    // The drop came a few steps into the finger's drag, so the 2 s to the result are nearly over.
    h.Run(1.8);
    EXPECT_EQ(h.TopScene(), "Game15");
    h.Run(0.2);
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(game.points));
    if (game.points > 0)
        EXPECT_EQ(h.Store().GetInt("Rita_Game_15"), game.points);
    else
        EXPECT_FALSE(h.Store().HasKey("Rita_Game_15"));
    if (game.points > 6)
        EXPECT_EQ(h.Store().GetInt("Rita_Grana"), 10);
    else
        EXPECT_FALSE(h.Store().HasKey("Rita_Grana"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Game15PlayTest,
                         ::testing::Values(Interview{"TenRightScoreTenAndPay", {}, 10, 10},
                                           Interview{"OneWrongScoresEightAndPays", {4}, 10, 8},
                                           Interview{"TwoWrongScoreSixAndPayNothing", {0, 9}, 10, 6},
                                           Interview{"ThirdWrongAmongTheFirstFiveEndsWithTheRightOnes", {0, 2, 4}, 5, 2},
                                           Interview{"ThirdWrongLastCapsTheSevenRightAtSix", {1, 5, 9}, 10, 6},
                                           Interview{"ThreeWrongAtOnceScoreNothing", {0, 1, 2}, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game15Test, EveryAnswerMovesOnAndNoQuestionComesTwice) {
    EXPECT_TRUE(h.Active("Start"));
    h.Click("Start");
    EXPECT_FALSE(h.Active("Start"));
    std::set<std::string> asked;
    std::set<int> rightPlaces;
    for (int k = 0; k < Game15_Principal::kRodadas; ++k) {
        const InfoGame15& q = Jogo().Atual();
        EXPECT_EQ(h.Text("Pergunta"), q.Pergunta);
        EXPECT_TRUE(asked.insert(q.Pergunta).second) << q.Pergunta;
        std::multiset<std::string> shown, words(q.Respostas.begin(), q.Respostas.end());
        for (int i = 0; i < 3; ++i) shown.insert(h.Text("Resposta" + std::to_string(i)));
        EXPECT_EQ(shown, words);
        rightPlaces.insert(Box(true).back() - '0');
        EXPECT_EQ(h.Text("Rodada"), std::to_string(k + 1) + "/10");
        Answer(k % 4 != 1);  // wrong at 1 and 5
        EXPECT_EQ(Jogo().Rodada, k + 1);
    }
    // The right word is not kept in one place.
    EXPECT_GT(rightPlaces.size(), 1u);
}

TEST_F(Game15Test, ARightWordCompletesTheQuestionAndItsRecordingPlaysThenTheRightSound) {
    h.Click("Start");
    const InfoGame15 q = Jogo().Atual();
    std::string completed = q.Pergunta;
    completed.replace(completed.find(kGame15Lacuna), std::string(kGame15Lacuna).size(), q.Respostas[0]);
    ASSERT_GT(q.Audio.length, 0);
    const std::string box = Box(true);

    h.Drag(box, "Pergunta");
    EXPECT_EQ(h.Text("Pergunta"), completed);
    EXPECT_EQ(Played(q.Audio.id), 1);
    EXPECT_EQ(Played(Jogo().AudioAcerto.id), 0);
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(h.Get("Selo").ActiveSelf());

    h.Run(q.Audio.length);
    EXPECT_EQ(Played(Jogo().AudioAcerto.id), 1);
    EXPECT_EQ(Jogo().Acertos, 0);
    h.Run(q.Audio.length);
    EXPECT_EQ(Jogo().Acertos, 1);
    EXPECT_TRUE(InputOn());
    EXPECT_NE(h.Text("Pergunta"), completed);
    EXPECT_FALSE(h.Get("Selo").ActiveSelf());
}

TEST_F(Game15Test, AWrongWordLeavesTheGapPlaysTheErrorAndCountsAfterHalfASecond) {
    h.Click("Start");
    const std::string pergunta = Jogo().Atual().Pergunta;
    const double erro = Jogo().AudioErro.length;
    ASSERT_GT(erro, 0);
    h.Drag(Box(false), "Pergunta");
    EXPECT_EQ(h.Text("Pergunta"), pergunta);
    EXPECT_EQ(Played(Jogo().AudioErro.id), 1);
    EXPECT_EQ(Jogo().Rodada, 1);
    EXPECT_FALSE(InputOn());
    h.Run(erro + 0.5 - 0.1);
    EXPECT_EQ(Jogo().Erros, 0);
    h.Run(0.1);
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_NE(h.Text("Pergunta"), pergunta);
    EXPECT_TRUE(InputOn());
}

TEST_F(Game15Test, ReleasingABoxOverNothingJudgesNothing) {
    h.Click("Start");
    const std::string box = Box(true);
    const glm::vec3 home = h.Get(box).WorldPosition();
    const glm::vec2 at(home);
    h.DragTo(at, at + glm::vec2(0, -250));  // below the boxes, over the backdrop
    h.DragTo(at, glm::vec2(h.Get("Estrela").WorldPosition()));  // onto the star's card
    EXPECT_EQ(h.Get(box).WorldPosition(), home);
    EXPECT_EQ(Jogo().Rodada, 0);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Played(Jogo().AudioErro.id), 0);
    h.Drag(box, "Pergunta");  // still in play
    EXPECT_EQ(Jogo().Rodada, 1);
}

TEST_F(Game15Test, ADropWhileAnAnswerIsJudgedIsNotJudged) {
    h.Click("Start");
    h.Drag(Box(false), "Pergunta");
    ASSERT_FALSE(InputOn());
    h.Drag("Resposta0", "Pergunta");  // the finger finds nothing to drag while input is off
    Jogo().TestarAcerto();            // and a late report of a drop is not judged either
    h.Run(Jogo().AudioErro.length + 0.5);
    EXPECT_EQ(Jogo().Rodada, 1);
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(Played(Jogo().AudioErro.id), 1);
}

TEST_F(Game15Test, TheBackButtonAndKeyLeaveWhileAnAnswerIsJudged) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "the Back key" : "the back button");
        h.OpenGame(15, "Rita");
        h.Click("Start");
        h.Drag(Box(false), "Pergunta");
        ASSERT_FALSE(InputOn());
        EXPECT_TRUE(h.Interactable("Voltar"));  // as print objects lists it
        if (key) h.PressBack();
        else h.Click("Voltar");
        h.Run(0.5);
        EXPECT_EQ(h.TopScene(), "Games");
        EXPECT_FALSE(h.Store().HasKey("Rita_Game_15"));
    }
}

TEST_F(Game15Test, TheBackButtonLeavesWithoutAResult) {
    h.Click("Start");
    Answer(true);
    h.Click("Voltar");
    h.Run(0.5);
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_FALSE(h.Store().HasKey("Rita_Game_15"));
}

}  // namespace
