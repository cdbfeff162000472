#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Mixer.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/ui/UiSpace.hpp"
#include "games/game04/Game4_Bola.hpp"
#include "games/game04/Game4_Taco.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Bruna plays the sentence pool from the 2D games menu: she drags the aim handle onto a ball and lets
/// go, the cue shoots and the ball's word is judged; a verdict lasts the spoken sentence (right) and 2 s.
class Game4Test : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override { h.OpenGame(4, "Bruna"); }

    Game4_Taco& Jogo() const {
        auto* jogo = h.Get("Taco").GetComponent<Game4_Taco>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    bool Playing() const { return h.TopScene() == "Game4"; }
    /// The ball showing the right word, or (right = false) the first ball showing a wrong one.
    std::string Ball(bool right) const {
        for (int i = 0; i < Game4_Taco::kRespostas; ++i) {
            const std::string name = "Bola" + std::to_string(i);
            if ((h.Text(name) == Jogo().Certa) == right) return name;
        }
        ADD_FAILURE() << "no such ball";
        return "Bola0";
    }
    /// Steps until `done` holds; fails the test after `seconds` of game time.
    void RunUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
        for (int k = 0; k < static_cast<int>(seconds / Harness::kFrame); ++k) {
            if (done()) return;
            h.Steps(1);
        }
        ADD_FAILURE() << what << " did not happen within " << seconds << " s";
    }
    /// Shoots at the ball and waits until its verdict is over and the board shows the next sentence, or
    /// the result screen shows.
    void Shoot(const std::string& ball) {
        const int atual = Jogo().atual;
        h.Drag("Fantasma", ball);
        RunUntil([&] { return !Playing() || Jogo().atual > atual; }, 12, "the verdict of a shot at " + ball);
        h.Steps(1);
    }
    /// Waits until the chosen ball is potted and hidden: its word is being judged.
    void UntilPotted(const std::string& ball) {
        RunUntil([&] { return h.Get(ball).transform.localScale.x == 0; }, 3, ball + " potted");
    }
    int Played(const std::string& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    glm::vec2 Place(const std::string& name) const { return glm::vec2(h.Get(name).LocalPosition()); }
};

/// Places read back from the layout, to a hundredth of a canvas unit.
::testing::AssertionResult Near(glm::vec2 a, glm::vec2 b) {
    if (glm::distance(a, b) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

struct Pool {
    const char* name;
    /// Shots (from 0) that pot a wrong word.
    std::vector<int> wrongAt;
    /// Shots before the result screen.
    int shots;
    int points;
};

void PrintTo(const Pool& game, std::ostream* out) { *out << game.name; }

class Game4PlayTest : public Game4Test, public ::testing::WithParamInterface<Pool> {};

TEST_P(Game4PlayTest, EndsWithTheRightAnswersAsPoints) {
    const Pool& game = GetParam();
    for (int k = 0; k < game.shots; ++k) {
        ASSERT_TRUE(Playing()) << "shot " << k;
        const bool right = std::find(game.wrongAt.begin(), game.wrongAt.end(), k) == game.wrongAt.end();
        Shoot(Ball(right));
    }
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(game.points));
    if (game.points > 0)
        EXPECT_EQ(h.Store().GetInt("Bruna_Game_4"), game.points);
    else
        EXPECT_FALSE(h.Store().HasKey("Bruna_Game_4"));
    if (game.points > 6)
        EXPECT_EQ(h.Store().GetInt("Bruna_Grana"), 10);
    else
        EXPECT_FALSE(h.Store().HasKey("Bruna_Grana"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Game4PlayTest,
                         ::testing::Values(Pool{"TenRightScoreTenAndPay", {}, 10, 10},
                                           Pool{"TwoWrongOfTenScoreEightAndPay", {3, 8}, 10, 8},
                                           Pool{"ThirdWrongOnTheLastSentenceStillPaysSeven", {0, 4, 9}, 10, 7},
                                           Pool{"ThirdWrongEndsTheGameAndPaysNothing", {1, 2, 5}, 6, 3},
                                           Pool{"ThreeWrongAtOnceScoreNothing", {0, 1, 2}, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game4Test, TheGameBeginsAtOnceWithEachSentenceOnceAndItsWordsOnTheBalls) {
    std::set<std::string> shown;
    std::set<std::string> rightBalls;
    for (int k = 0; k < Game4_Taco::kFrases; ++k) {
        const int bank = Jogo().Index[static_cast<std::size_t>(k)];
        EXPECT_EQ(h.Text("Pergunta"), Jogo().frases[static_cast<std::size_t>(bank)]);
        EXPECT_TRUE(shown.insert(h.Text("Pergunta")).second);
        EXPECT_EQ(h.Text("Rodada"), std::to_string(k + 1) + "/10");
        const auto& words = Jogo().AlternativasDe(bank);
        EXPECT_EQ(Jogo().Certa, words[0]);
        std::multiset<std::string> onBalls;
        for (int i = 0; i < Game4_Taco::kRespostas; ++i) onBalls.insert(h.Text("Bola" + std::to_string(i)));
        EXPECT_EQ(onBalls, std::multiset<std::string>(words.begin(), words.end()));
        rightBalls.insert(Ball(true));
        Shoot(Ball(k != 4));
    }
    // A fresh order on the balls for every sentence.
    EXPECT_GT(rightBalls.size(), 1u);
}

TEST_F(Game4Test, ARightWordCompletesTheSentenceSaysItThenPlaysTheRightSound) {
    const int bank = Jogo().Index[0];
    const engine::SoundClip frase = Jogo().Audios[static_cast<std::size_t>(bank)];
    ASSERT_GT(frase.length, 0);
    const std::string ball = Ball(true);
    h.Drag("Fantasma", ball);
    UntilPotted(ball);
    EXPECT_EQ(h.Text("Pergunta"), Jogo().FraseCompleta(bank));
    EXPECT_EQ(Jogo().acerto, 1);
    EXPECT_EQ(Played(frase.id), 1);
    EXPECT_EQ(Played("fx:right"), 0);
    h.Run(frase.length);
    EXPECT_EQ(Played("fx:right"), 1);
    h.Run(2 - Harness::kFrame);
    EXPECT_EQ(Jogo().atual, 0);
    h.Steps(1);
    EXPECT_EQ(Jogo().atual, 1);
    EXPECT_NE(h.Text("Pergunta"), Jogo().FraseCompleta(bank));
}

TEST_F(Game4Test, AWrongWordPlaysTheWrongSoundAndItsBallComesBackWithTheNextSentence) {
    const std::string pergunta = h.Text("Pergunta");
    const std::string ball = Ball(false);
    const glm::vec2 home = Place(ball);
    h.Drag("Fantasma", ball);
    UntilPotted(ball);
    EXPECT_EQ(Played("fx:wrong"), 1);
    EXPECT_EQ(Jogo().erros, 1);
    EXPECT_EQ(h.Text("Pergunta"), pergunta);
    EXPECT_TRUE(Near(Place(ball), home));  // hidden at its place during the verdict
    // Another ball rolled onto the cue ball during the verdict becomes the choice; the potted one still
    // comes back.
    const std::string other = ball == "Bola0" ? "Bola1" : "Bola0";
    h.Steps(2);
    h.Get(other).SetLocalPosition(h.Get("Bola").LocalPosition());
    h.Steps(2);
    ASSERT_EQ(Estaticos3D::Game4_Colidiu.get(), &h.Get(other));
    h.Run(2 - 5 * Harness::kFrame);
    EXPECT_EQ(h.Get(ball).transform.localScale.x, 0);
    h.Steps(1);
    EXPECT_EQ(Jogo().atual, 1);
    EXPECT_EQ(h.Get(ball).transform.localScale, glm::vec3(1, 1, 1));
    EXPECT_TRUE(Near(Place(ball), home));
    EXPECT_TRUE(Near(Place("Bola"), {0, 0}));
    EXPECT_FALSE(Estaticos3D::Game4_Colidiu);
}

TEST_F(Game4Test, TheThirdWrongAnswerEndsTheGameOnceItsTwoSecondsAreOver) {
    Shoot(Ball(false));
    Shoot(Ball(false));
    const std::string ball = Ball(false);
    h.Drag("Fantasma", ball);
    UntilPotted(ball);
    h.Run(2 - Harness::kFrame);
    EXPECT_TRUE(Playing());
    h.Steps(1);
    EXPECT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), "0");
}

TEST_F(Game4Test, TheCueBallRollsToTheBallWhichRollsIntoItsOwnPocket) {
    const std::string ball = Ball(true);
    const glm::vec2 home = Place(ball);
    const glm::vec2 pocket = h.Get(ball).GetComponent<Game4_Bola>()->SeuBuraco;
    h.Drag("Fantasma", ball);
    // The cue draws back and strikes; then the cue ball rolls, by its own speed, slowing down.
    RunUntil([&] { return h.Get("Bola").GetComponent<engine::Body2D>()->Velocity() != glm::vec2(0, 0); }, 1,
             "the strike");
    const auto* white = h.Get("Bola").GetComponent<engine::Body2D>();
    const float launched = glm::length(white->Velocity());
    EXPECT_NEAR(launched, Game4_Taco::kTacada, 40);
    const glm::vec2 aim = glm::normalize(home);
    EXPECT_NEAR(glm::dot(glm::normalize(white->Velocity()), aim), 1, 1e-3);
    // Struck full, the cue ball stops where it meets the ball, which rolls on towards its pocket.
    RunUntil([&] { return !Near(Place(ball), home); }, 1, "the ball rolling");
    EXPECT_NEAR(glm::distance(Place("Bola"), home), 130, 40);
    EXPECT_LT(glm::length(white->Velocity()), 1);
    float last = glm::distance(Place(ball), pocket);
    while (h.Get(ball).transform.localScale.x == 1 && !Near(Place(ball), pocket)) {
        h.Steps(1);
        const float now = glm::distance(Place(ball), pocket);
        EXPECT_LE(now, last);
        last = now;
    }
    EXPECT_TRUE(Near(Place(ball), pocket));  // it drops in there
    UntilPotted(ball);
    EXPECT_TRUE(Near(Place(ball), home));
}

TEST_F(Game4Test, AReleaseOnNoBallFiresNothing) {
    const glm::vec2 cue(h.Get("Fantasma").WorldPosition());
    const glm::vec3 home = h.Get("Fantasma").WorldPosition();
    const std::size_t sounds = h.Mixer().played.size();
    h.DragTo(cue, cue + glm::vec2(0, 250));  // onto the felt between the balls
    h.Run(1);
    EXPECT_FALSE(Jogo().Soltado);
    EXPECT_FALSE(Estaticos3D::Tacando);
    EXPECT_EQ(h.Get("Fantasma").WorldPosition(), home);
    EXPECT_TRUE(Near(Place("Bola"), {0, 0}));
    EXPECT_EQ(Jogo().atual, 0);
    EXPECT_EQ(h.Mixer().played.size(), sounds);
    Shoot(Ball(true));  // still in play
    EXPECT_EQ(Jogo().acerto, 1);
}

TEST_F(Game4Test, MovingTheHandleOffABallClearsTheChoiceAndTheLastBallTouchedIsChosen) {
    const glm::vec2 from(h.Get("Fantasma").WorldPosition());
    const glm::vec2 first(h.Get("Bola0").WorldPosition());
    const glm::vec2 second(h.Get("Bola1").WorldPosition());
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, from});
    h.Steps(1);
    for (const glm::vec2 at : {first, (first + from) * 0.5f, first, second}) {
        h.Engine().PostPointer({engine::PointerEvent::Kind::Move, at});
        h.Steps(3);
        const engine::SceneObject* over = at == first ? &h.Get("Bola0") : at == second ? &h.Get("Bola1") : nullptr;
        EXPECT_EQ(Estaticos3D::Game4_Colidiu.get(), over);
    }
    EXPECT_TRUE(h.Engine().log.Contains("Colidiu Com Bola1 - Fantasma"));
    h.Engine().PostPointer({engine::PointerEvent::Kind::Up, second});
    h.Steps(1);
    EXPECT_TRUE(Jogo().Soltado);
    UntilPotted("Bola1");
    EXPECT_EQ(h.Get("Bola0").transform.localScale.x, 1);
}

TEST_F(Game4Test, ABallOnTheWayIsPottedAndJudgedInstead) {
    const std::string aimed = Ball(false);
    std::string onTheWay;
    for (int i = 0; i < Game4_Taco::kRespostas && onTheWay.empty(); ++i)
        if (h.Text("Bola" + std::to_string(i)) == Jogo().Certa) onTheWay = "Bola" + std::to_string(i);
    // The right word's ball stands halfway along the line to a wrong one, a little off it.
    const glm::vec2 half = Place(aimed) * 0.5f;
    h.Get(onTheWay).SetLocalPosition({half + glm::vec2(-glm::normalize(half).y, glm::normalize(half).x) * 40.0f, 0});
    h.Steps(2);
    h.Drag("Fantasma", aimed);
    UntilPotted(onTheWay);
    EXPECT_EQ(h.Get(aimed).transform.localScale.x, 1);
    EXPECT_EQ(Jogo().acerto, 1);
    EXPECT_EQ(Jogo().erros, 0);
}

TEST_F(Game4Test, NothingCanBeShotWhileAShotOrItsVerdictRuns) {
    const std::string ball = Ball(false);
    h.Drag("Fantasma", ball);
    EXPECT_TRUE(Jogo().Soltado);
    h.Drag("Fantasma", Ball(true));  // the handle cannot be dragged now
    Jogo().Soltou();                  // and a late drop is not a second shot
    UntilPotted(ball);
    h.Run(2);
    EXPECT_EQ(Jogo().atual, 1);
    EXPECT_EQ(Jogo().erros, 1);
    EXPECT_EQ(Jogo().acerto, 0);
    EXPECT_EQ(Played("fx:wrong"), 1);
}

/// Pixels from the point to the stick's middle line (the segment between the middles of its ends).
float FromStick(const engine::SceneObject& stick, glm::vec2 point) {
    const auto c = engine::WorldCorners(stick);
    const glm::vec2 a = (c[0] + c[3]) * 0.5f, b = (c[1] + c[2]) * 0.5f;
    const float t = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    return glm::distance(point, a + t * (b - a));
}

TEST_F(Game4Test, AfterAStrokeTheCueLiesBackAtRestClearOfEveryBallAndInsideTheScreen) {
    for (const char* target : {"Bola0", "Bola1", "Bola2", "Bola3"}) {
        h.Drag("Fantasma", target);
        h.Run(0.9);  // the stroke, and the cue laid back while the balls roll
        const engine::SceneObject& stick = *h.Get("Taco").FindChild("Vara");
        const float clear = glm::distance(engine::WorldCorners(stick)[0], engine::WorldCorners(stick)[3]) / 2;
        for (int i = 0; i < Game4_Taco::kRespostas; ++i) {
            const engine::SceneObject& ball = h.Get("Bola" + std::to_string(i));
            if (ball.transform.localScale.x < 1) continue;  // potted
            const float radius = glm::distance(engine::WorldCorners(ball)[0], engine::WorldCorners(ball)[1]) / 2;
            EXPECT_GT(FromStick(stick, engine::WorldCenter(ball)), radius + clear) << "after a shot at " << target << ": Bola" << i;
        }
        RunUntil([&] { return !Playing() || !Jogo().Soltado; }, 12, "the next sentence");
        if (!Playing()) break;  // a third wrong word
        h.Steps(2);
        EXPECT_NEAR(h.Get("Taco").transform.LocalEuler().z, 0, 0.01f) << "at rest after " << target;
        for (const char* part : {"Vara", "Cabo"}) {
            const auto [low, high] = engine::WorldBounds(*h.Get("Taco").FindChild(part));
            EXPECT_GE(low.y, 0) << part << " after " << target;
            EXPECT_GE(low.x, 0) << part << " after " << target;
        }
    }
}

TEST_F(Game4Test, TheRoundsCounterKeepsClearOfTheBackButtonAndTheSentence) {
    for (const glm::ivec2 screen : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}, glm::ivec2{2532, 1170}}) {
        h.Engine().screenSize = screen;
        h.Steps(1);
        const auto back = engine::WorldBounds(h.Get("Voltar"));
        const auto round = engine::WorldBounds(h.Get("Rodada"));
        const auto sentence = engine::WorldBounds(h.Get("Frase"));
        const float unit = static_cast<float>(screen.x) / 2208;
        EXPECT_GE(round.low.x - back.high.x, 20 * unit) << screen.x << "x" << screen.y;
        EXPECT_GE(sentence.low.x - round.high.x, 20 * unit) << screen.x << "x" << screen.y;
    }
}

TEST_F(Game4Test, TheBackButtonLeavesWithoutAResult) {
    Shoot(Ball(true));
    h.Click("Voltar");
    h.Run(0.5);
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_FALSE(h.Store().HasKey("Bruna_Game_4"));
}

}  // namespace
