/*
 * Plays the advice-balloon game by clicks on its scene and simulated time, then checks texts,
 * sounds, marks, score and stored results. The fixture opens the game afresh for each test; Answer
 * picks a balloon by comparing its text with the current question's advice, and Click presses it
 * and runs the clock past the judgement. Waits are worked out from the recordings' own lengths, so
 * no duration is fixed here. Each test clicks Start before it looks for a balloon, and reads what
 * it needs from the current question before the clock moves on to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game10/Game10Placar.hpp"
#include "games/game10/Textos.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Nina plays the advice balloons from the 2D games menu. A right click is judged for twice the length
/// of the question's advice recording, a wrong one for once that length; the next question, or the
/// result screen, comes as the judgement ends.
class Game10Test : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override { h.OpenGame(10, "Nina"); }

    // Looks the component up on each call, since it goes away with its scene. After the result
    // screen or the menu has come this throws with the scene's name, so a test must check the
    // scene before it asks the game anything.
    Textos& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Textos>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    std::string Balloon(int i) const { return "Resposta" + std::to_string(i); }
    int Balloons() const { return static_cast<int>(Jogo().BaloesResposta.size()); }
    /// The balloon showing the question's advice, or (right = false) the first one showing another.
    std::string Answer(bool right) const {
        // The comparison's own result is compared with `right`, so one loop serves both searches:
        // with right = false, the first balloon whose text differs gives false == false and is
        // returned.
        for (int i = 0; i < Balloons(); ++i)
            if ((h.Text(Balloon(i)) == Jogo().Atual().RespostaCerta) == right) return Balloon(i);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the caller goes on with balloon 0.
        ADD_FAILURE() << "no such balloon";
        return Balloon(0);
    }
    double Advice() const { return Jogo().Atual().AudioResposta.length; }
    /// Clicks a balloon and lets its judgement run out (the waits end on whole frames).
    void Click(bool right) {
        // Worked out before the click, while the question is surely still the one being judged.
        // Advice of 2 s gives 4 s for a right click and 2 s for a wrong one, each plus three
        // frames for waits that end late.
        const double seconds = (right ? 2 : 1) * Advice() + 3 * Harness::kFrame;
        h.Click(Answer(right));
        h.Run(seconds);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < Balloons(); ++i) texts.push_back(h.Text(Balloon(i)));
        return texts;
    }
    // Counts from the start of the test, unless the test has cleared the played list in between.
    int Played(const std::string& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
};

struct Game {
    const char* name;
    /// Wrong clicks made before the right one, question by question; an entry for a question past the
    /// end of the game is never reached.
    std::vector<int> wrongBefore;
    // The score on the result screen; 0 also means that nothing may be stored for the player.
    int points;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the struct's raw bytes.
void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

// Game10Test already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Game10PlayTest : public Game10Test, public ::testing::WithParamInterface<Game> {};

TEST_P(Game10PlayTest, EndsStraightOnTheResultScreenWithItsPoints) {
    const Game& game = GetParam();
    h.Click("Start");
    int wrong = 0;
    for (int k = 0; k < Textos::kAcertos; ++k) {
        // A list shorter than the game stands for no wrong clicks on the remaining questions, so
        // {} is a flawless game.
        const int before = k < static_cast<int>(game.wrongBefore.size()) ? game.wrongBefore[static_cast<std::size_t>(k)] : 0;
        for (int w = 0; w < before; ++w) {
            ASSERT_EQ(h.TopScene(), "Game10") << "question " << k;
            // Counted over the whole game, not per question, as the game's own limit is.
            ++wrong;
            if (wrong < Textos::kErros) {
                Click(false);
                continue;
            }
            // The fourth wrong click ends the game as its error sound's wait ends, with no pause after it.
            const double advice = Advice();
            h.Click(Answer(false));
            // Stops two frames short of the wait's end to show that the game is still on; the
            // three frames after it reach one frame past the end.
            h.Run(advice - 2 * Harness::kFrame);
            EXPECT_EQ(h.TopScene(), "Game10");
            h.Run(3 * Harness::kFrame);
            break;
        }
        // The break above leaves only the loop of wrong clicks; this one leaves the questions too,
        // as the game is over.
        if (wrong >= Textos::kErros) break;
        ASSERT_EQ(h.TopScene(), "Game10") << "question " << k;
        if (k < Textos::kAcertos - 1) {
            Click(true);
            continue;
        }
        // So does the eighth right click, as its two waits end (each on a whole frame, so up to two late).
        const double advice = Advice();
        h.Click(Answer(true));
        // Same bracketing as for the last wrong click, but over two waits: the game must still be
        // on two frames before 2 * advice and be over three frames after it.
        h.Run(2 * advice - 2 * Harness::kFrame);
        EXPECT_EQ(h.TopScene(), "Game10");
        h.Run(5 * Harness::kFrame);
    }
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(game.points));
    if (game.points > 0)
        EXPECT_EQ(h.Store().GetInt("Nina_Game_10"), game.points);
    else
        EXPECT_FALSE(h.Store().HasKey("Nina_Game_10"));
    // The reward of 10 depends on a score above 6; below that the key must not even exist.
    if (game.points > 6)
        EXPECT_EQ(h.Store().GetInt("Nina_Grana"), 10);
    else
        EXPECT_FALSE(h.Store().HasKey("Nina_Grana"));
}

// The third case makes 2 + 1 wrong clicks in the first seven questions, so the one on the eighth
// is the fourth and wipes out seven right answers. The second case stops at three and still scores
// 10.
INSTANTIATE_TEST_SUITE_P(Cases, Game10PlayTest,
                         ::testing::Values(Game{"EightRightScoreTenAndPay", {}, 10},
                                           Game{"ThreeWrongStillScoreTen", {1, 0, 0, 1, 0, 0, 0, 1}, 10},
                                           Game{"FourthWrongAfterSevenRightScoresNothing", {2, 0, 0, 0, 0, 1, 0, 1}, 0},
                                           Game{"FourWrongOnTheFirstQuestionScoreNothing", {4}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game10Test, AWrongClickKeepsTheQuestionAndCountsAfterTheAdvicesLength) {
    h.Click("Start");
    const std::string pergunta = Jogo().Atual().Pergunta;
    EXPECT_EQ(h.Text("BalaoPergunta"), pergunta);
    EXPECT_EQ(Played(Jogo().Atual().AudioPergunta.id), 1);
    const std::vector<std::string> texts = Texts();
    const double advice = Advice();
    // With a length of zero the checks before and after the wait would fall on the same moment and
    // prove nothing.
    ASSERT_GT(advice, 0);

    h.Click(Answer(false));
    EXPECT_EQ(Played(Jogo().AudioErrado.id), 1);
    EXPECT_TRUE(Jogo().testando);
    EXPECT_TRUE(h.Engine().log.Contains("Errado"));
    EXPECT_FALSE(h.Active("BalaoCorreto"));
    h.Run(advice - 2 * Harness::kFrame);
    // The error is counted when the wait ends, not at the click: still 0 two frames before, 1 a
    // frame after.
    EXPECT_EQ(Jogo().Erro, 0);
    h.Run(3 * Harness::kFrame);
    EXPECT_EQ(Jogo().Erro, 1);
    EXPECT_FALSE(Jogo().testando);
    EXPECT_EQ(Jogo().rodada, 0);
    EXPECT_EQ(h.Text("BalaoPergunta"), pergunta);
    EXPECT_EQ(h.Text("Rodada"), "1/8");
    EXPECT_EQ(Texts(), texts);
    EXPECT_EQ(Played(Jogo().Atual().AudioPergunta.id), 1);  // the situation is not said again
    EXPECT_EQ(Played(Jogo().AudioCorreto.id), 0);
    Click(true);  // the same question is still to be answered
    EXPECT_EQ(Jogo().rodada, 1);
}

TEST_F(Game10Test, ARightClickShowsTheAdviceSaysItThenChimesThenAsksTheNext) {
    h.Click("Start");
    // A copy, because Atual() gives the next question by the end of the test and the old texts are
    // still compared then.
    const InfoGame10 q = Jogo().Atual();
    const double advice = q.AudioResposta.length;
    ASSERT_GT(advice, 0);
    // Drops the sounds of the start, so that the whole list can be compared, order included.
    h.Mixer().played.clear();

    h.Click(Answer(true));
    EXPECT_EQ(h.Text("BalaoCorreto"), q.RespostaCerta);
    EXPECT_TRUE(h.Active("BalaoCorreto"));
    EXPECT_TRUE(h.Engine().log.Contains(q.RespostaCerta + " " + q.RespostaCerta));
    EXPECT_EQ(h.Mixer().played, (std::vector<std::string>{"fx:click", q.AudioResposta.id}));
    // The first of the two waits: the advice has been said and the chime has begun, but the round
    // has not moved on yet.
    h.Run(advice + 2 * Harness::kFrame);
    EXPECT_EQ(h.Mixer().played, (std::vector<std::string>{"fx:click", q.AudioResposta.id, Jogo().AudioCorreto.id}));
    EXPECT_EQ(Jogo().rodada, 0);
    h.Run(advice);
    EXPECT_EQ(Jogo().rodada, 1);
    EXPECT_FALSE(Jogo().testando);
    EXPECT_NE(h.Text("BalaoPergunta"), q.Pergunta);
    EXPECT_EQ(h.Text("BalaoPergunta"), Jogo().Atual().Pergunta);
    EXPECT_EQ(h.Mixer().played.back(), Jogo().Atual().AudioPergunta.id);
    EXPECT_EQ(h.Text("BalaoCorreto"), "");
    // The balloon's text is emptied as the round changes, but the balloon itself is hidden only a
    // step later.
    h.Steps(1);
    EXPECT_FALSE(h.Active("BalaoCorreto"));
    EXPECT_EQ(h.Text("Rodada"), "2/8");
}

TEST_F(Game10Test, AClickWhileTheSoundsPlayIsIgnored) {
    h.Click("Start");
    const std::string right = Answer(true);
    h.Click(right);
    h.Click(Answer(false));
    // Moves into the second wait, so that clicks are tried during the advice and during the chime
    // as well.
    h.Run(Advice() + 2 * Harness::kFrame);
    h.Click(Answer(false));  // during the success sound
    h.Click(right);
    h.Run(Advice());
    EXPECT_EQ(Jogo().rodada, 1);
    EXPECT_EQ(Jogo().Erro, 0);
    EXPECT_EQ(Played(Jogo().AudioErrado.id), 0);
    EXPECT_EQ(Played(Jogo().AudioCorreto.id), 1);
}

TEST_F(Game10Test, AnAnsweredBalloonStaysAndIsWrongForTheNextQuestion) {
    h.Click("Start");
    // The name is kept because after the next line Answer(true) looks for the second question's
    // advice and finds another balloon.
    const std::string answered = Answer(true);
    Click(true);
    EXPECT_TRUE(h.Active(answered));
    EXPECT_TRUE(h.Interactable(answered));
    h.Click(answered);
    EXPECT_EQ(Played(Jogo().AudioErrado.id), 1);
    h.Run(Advice() + 2 * Harness::kFrame);
    EXPECT_EQ(Jogo().Erro, 1);
    EXPECT_EQ(Jogo().rodada, 1);
}

TEST_F(Game10Test, EveryAdviceHasOneBalloonForTheWholeGameAndNoQuestionComesTwice) {
    EXPECT_TRUE(h.Active("Start"));
    h.Click("Start");
    EXPECT_EQ(h.Engine().Find("CanvasInicio"), nullptr);  // the opening panel is gone
    ASSERT_EQ(Balloons(), static_cast<int>(Jogo().Lista.size()));
    const std::vector<std::string> texts = Texts();
    // Multisets compare the texts whatever their order, yet still notice one that is missing or
    // shown twice.
    std::multiset<std::string> shown(texts.begin(), texts.end()), advice;
    for (const InfoGame10& q : Jogo().Lista) advice.insert(q.RespostaCerta);
    EXPECT_EQ(shown, advice);
    std::set<std::string> asked;
    // Stops one short of the last right click, which would end the game and make Jogo() throw.
    // insert().second is false for a question already asked.
    for (int k = 0; k < Textos::kAcertos - 1; ++k) {
        EXPECT_TRUE(asked.insert(Jogo().Atual().Pergunta).second) << Jogo().Atual().Pergunta;
        Click(true);
        EXPECT_EQ(Texts(), texts);
    }
}

TEST_F(Game10Test, AJudgedBalloonShowsItsMarkAtOnceAndAnAnsweredOneStaysPaler) {
    h.Click("Start");
    // Gives "none" both when the balloon has no mark and when the mark is hidden, so the checks
    // need not tell the two apart.
    const auto selo = [this](const std::string& balloon) {
        const engine::SceneObject* mark = h.Get(balloon).FindChild("Selo");
        return mark && mark->ActiveInHierarchy() ? mark->GetComponent<engine::Picture>()->emoji : std::string("none");
    };
    const auto colour = [this](const std::string& balloon) { return h.Get(balloon).GetComponent<engine::Picture>()->color; };
    const std::string wrong = Answer(false), right = Answer(true);
    // Taken before any click, to be compared with the colour after the right answer.
    const engine::Color own = colour(right);

    h.Click(wrong);
    EXPECT_EQ(selo(wrong), Game10Placar::kErrado);
    // The life is shown as spent at the click, while Erro goes up only when the wait ends.
    EXPECT_EQ(h.Get("Vida3").GetComponent<engine::Picture>()->emoji, Game10Placar::kVidaGasta);  // before the count
    h.Run(Advice() + 3 * Harness::kFrame);
    EXPECT_EQ(selo(wrong), "none");
    EXPECT_EQ(h.Get("Vida3").GetComponent<engine::Picture>()->emoji, Game10Placar::kVidaGasta);

    h.Click(right);
    EXPECT_EQ(selo(right), Game10Placar::kCerto);
    h.Run(2 * Advice() + 3 * Harness::kFrame);
    EXPECT_EQ(selo(right), "none");
    EXPECT_TRUE(h.Active(right));
    EXPECT_NE(colour(right), own);
    // The right click cost nothing: only Vida3 has been spent.
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, Game10Placar::kVida);
}

TEST_F(Game10Test, TheRepeatButtonSaysTheSituationAgainUnlessAClickIsJudged) {
    h.Click("Start");
    const std::string situation = Jogo().Atual().AudioPergunta.id;
    h.Click("Ouvir");
    EXPECT_EQ(Played(situation), 2);
    h.Click(Answer(false));
    EXPECT_FALSE(h.Interactable("Ouvir"));
    // Calls the button directly, past the pointer's own checks, to show that the press is refused
    // even so. The count of 2 is the start's and the first repeat's.
    h.Get("Ouvir").GetComponent<engine::Button>()->Click();  // a press that reaches it all the same
    EXPECT_EQ(Played(situation), 2);
}

TEST_F(Game10Test, TheBackButtonLeavesWithoutAResult) {
    h.Click("Start");
    // One right answer first, so that there is progress which leaving must not store.
    Click(true);
    h.Click("Voltar");
    h.Run(0.5);
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_FALSE(h.Store().HasKey("Nina_Game_10"));
}

}  // namespace
