/*
 * Plays the balloon cannon game with pointer events and frame steps, and checks rounds, misses,
 * balls, sounds and the stored result. Toque presses and releases to fire, Decidida waits for the
 * round's outcome, and Rodada joins them and then waits for the next live round, so that whole
 * games can be written as strings of letters. Waits on conditions have a time limit, because
 * flight and fall times aren't fixed by the tests. Some tests move the balloons or call
 * TestarAcerto themselves, to reach timings that normal play would rarely produce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/PressableObjects.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game02/Game2_MoveCanhao.hpp"
#include "games/game02/Game2_Principal.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Lucas plays the balloon cannon from the 2D games menu, aiming with his finger.
class Game2Play {
public:
    Harness h;

    void Open() { h.OpenGame(2, "Lucas"); }

    // Fetched anew on each call and throws when the game's scene has gone, so a test that runs
    // past the end reports the scene instead of using a null pointer.
    Game2_Principal& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game2_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    std::string Balao(int i) const { return "Balao" + std::to_string(i); }
    /// The balloon showing the right answer, or else the first that does not.
    std::string BalaoCom(bool certo) const {
        // `Respostas[0]` is the right answer whichever balloon carries it, so the balloon is found
        // by its text. Comparing the match with `certo` lets one loop serve both searches.
        for (int i = 0; i < 3; ++i)
            if ((h.Text(Balao(i)) == Jogo().Atual().Respostas[0]) == certo) return Balao(i);
        ADD_FAILURE() << "no such balloon";
        return Balao(0);
    }
    glm::vec2 Centro(const std::string& path) const { return glm::vec2(h.Get(path).WorldPosition()); }
    int Balas() const {
        int balas = 0;
        // Balls already marked for destruction may still be among the children, so they are left
        // out of the count.
        for (const auto& child : h.Get("CanvasGame").Children())
            if (child->tag == Game2_Principal::kTagBala && !child->DestroyPending()) ++balas;
        return balas;
    }

    /// Steps until `holds` (at most `seconds`); fails the test when it never does.
    template <class Holds>
    void Ate(Holds holds, double seconds, const char* what) {
        // The condition is tested before each step, so one that already holds costs no time. A
        // timeout records a failure but doesn't stop the test, which goes on with the state it
        // has.
        for (int step = 0; step < static_cast<int>(seconds / Harness::kFrame); ++step) {
            if (holds()) return;
            h.Steps(1);
        }
        ADD_FAILURE() << what << " did not happen within " << seconds << " s";
    }
    void AoVivo() {
        Ate([this] { return Jogo().AoVivo(); }, 20, "a live round");
    }
    void Start() {
        h.Click("Start");
        AoVivo();
    }
    /// The finger goes down at `at`, stays a moment and leaves there: the cannon fires at `at`.
    void Toque(glm::vec2 at) {
        h.Engine().PostPointer({engine::PointerEvent::Kind::Down, at});
        h.Steps(3);
        h.Engine().PostPointer({engine::PointerEvent::Kind::Up, at});
        h.Steps(1);
    }
    void Decidida() {
        Ate([this] { return Jogo().ColidiuBalao; }, 20, "the round's decision");
    }
    /// Plays one live round: 'H' hits the right balloon, 'W' a wrong one, 'B' lets a balloon reach the
    /// bottom; then waits for the next live round or the end.
    void Rodada(char jogada) {
        // The round number is kept from before the shot, since it is what tells the next live
        // round from the one just decided.
        const int rodada = Jogo().Rodada;
        if (jogada != 'B') Toque(Centro(BalaoCom(jogada == 'H')));
        Decidida();
        // After the fourth miss or the tenth round there is no next round to wait for, and waiting
        // would only run into the time limit.
        if (Jogo().Erros >= Game2_Principal::kErros || rodada >= Game2_Principal::kRodadas - 1) return;
        Ate([this, rodada] { return Jogo().Rodada != rodada && Jogo().AoVivo(); }, 20, "the next live round");
    }
    void Joga(const std::string& jogadas) {
        for (char jogada : jogadas) Rodada(jogada);
    }
    void ToScore() {
        Ate([this] { return h.TopScene() == "Score"; }, 6, "the result screen");
    }
};

// The helpers live in a plain class so that this fixture and the parameterised one below can both
// inherit them beside their own gtest base.
class Game2Test : public ::testing::Test, public Game2Play {
protected:
    void SetUp() override { Open(); }
};

struct Jogo2 {
    const char* name;
    /// One letter per round played (see Game2Play::Rodada).
    const char* jogadas;
    // `rodadas` is the number of rounds played, while the game's `Rodada` counts from 0: ten
    // rounds end with `Rodada` at 9.
    int pontos;
    int rodadas;
};

class Game2EndTest : public ::testing::TestWithParam<Jogo2>, public Game2Play {
protected:
    void SetUp() override { Open(); }
};

// The state is checked while the game scene is still on top, before the result screen replaces it.
// Only more than 6 points pay, and a failed play must leave the money key absent.
TEST_P(Game2EndTest, ThePointsAreTheRightHitsAndAPassPaysTen) {
    Start();
    Joga(GetParam().jogadas);
    ASSERT_EQ(h.TopScene(), "Game2");
    EXPECT_EQ(Jogo().Rodada, GetParam().rodadas - 1);
    // Nothing is left to replay.
    EXPECT_FALSE(h.Interactable("BotaoRestart"));
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_2"), GetParam().pontos);
    if (GetParam().pontos > 6)
        EXPECT_EQ(h.Store().GetInt("Lucas_Grana"), 10);
    else
        EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

// "WBHHWHHHHH" has three misses, one short of the limit, so all ten rounds are played for 7
// points. "HWBHWB" reaches its fourth miss in round six and stops there with 2.
INSTANTIATE_TEST_SUITE_P(Cases, Game2EndTest,
                         ::testing::Values(Jogo2{"TenHits", "HHHHHHHHHH", 10, 10},
                                           Jogo2{"ThreeMissesAndSevenHits", "WBHHWHHHHH", 7, 10},
                                           Jogo2{"AMissInTheTenthRoundEndsAtOnce", "HHHHHHHHHW", 9, 10},
                                           Jogo2{"TheFourthMissEndsTheGameAndPaysNothing", "HWBHWB", 2, 6},
                                           Jogo2{"FourMissesFirst", "BBBB", 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game2Test, ARightHitSaysTheAnswerAndTheNextQuestionWaitsHalfASecondMore) {
    Start();
    // A copy, because `Atual()` gives another question once the round advances, and the answer
    // clip's id and length are needed after that.
    const InfoGame2 info = Jogo().Atual();
    const std::string certo = BalaoCom(true);
    Toque(Centro(certo));
    Decidida();
    EXPECT_EQ(Jogo().guardaObj.get(), &h.Get(certo));
    EXPECT_EQ(Jogo().Acertos, 1);
    EXPECT_FALSE(h.Active("Balao0"));
    EXPECT_TRUE(h.Active("Estouro"));
    const auto& played = h.Mixer().played;
    // The size check protects the `end() - 3` below. The order matters too: pop, then the spoken
    // answer, then the sound for a right hit.
    ASSERT_GE(played.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(played.end() - 3, played.end()),
              (std::vector<std::string>{"fx:pop", info.AudioResposta.id, "fx:right"}));
    // Stops one frame before the answer clip plus half a second is over. The round number has
    // already moved on by then, but the balloons must still be hidden; two more steps pass the
    // edge.
    h.Run(info.AudioResposta.length + 0.5 - Harness::kFrame);
    EXPECT_EQ(Jogo().Rodada, 1);
    EXPECT_FALSE(h.Active("Balao0"));
    h.Steps(2);
    EXPECT_TRUE(h.Active("Balao0"));
    EXPECT_EQ(h.Mixer().played.back(), Jogo().Atual().AudioPergunta.id);
    EXPECT_FALSE(Jogo().AoVivo());
}

// No shot is fired: the round is decided by the fall alone, so `guardaObj` stays empty. The
// balloons hold still while a question is spoken, which is why the position can be compared
// exactly with the one at the start of the live round.
TEST_F(Game2Test, ABalloonThatReachesTheBottomIsAMissAndTheBalloonsComeBackOnTop) {
    Start();
    const glm::vec2 topo = Centro("Balao1");
    Decidida();
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_FALSE(Jogo().guardaObj);
    EXPECT_EQ(h.Mixer().played.back(), "fx:wrong");
    EXPECT_EQ(h.Get("Selo").GetComponent<engine::Picture>()->emoji, "❌");
    h.Steps(1);
    EXPECT_EQ(h.Get("Vida3").GetComponent<engine::Picture>()->emoji, "🤍");
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, "❤️");
    h.Run(0.5);
    EXPECT_TRUE(h.Active("Balao1"));
    EXPECT_EQ(Centro("Balao1"), topo);
    EXPECT_EQ(h.Text("Rodada"), "2/10");
}

TEST_F(Game2Test, AWrongBalloonIsAMiss) {
    Start();
    Toque(Centro(BalaoCom(false)));
    Decidida();
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_EQ(h.Mixer().played.back(), "fx:wrong");
}

// The same tap is made twice, once while the question is spoken and once in the live round. Only
// the second leaves a ball, which shows that the block stopped the first and not a bad aim.
TEST_F(Game2Test, NothingFiresBeforeTheQuestionHasBeenSaid) {
    h.Click("Start");
    EXPECT_TRUE(Jogo().BloquearTiro);
    EXPECT_FALSE(h.Interactable("BotaoRestart"));
    const glm::vec2 onde = Centro("Balao1");
    Toque(onde);
    EXPECT_EQ(Balas(), 0);
    EXPECT_EQ(Centro("Balao1"), onde);
    AoVivo();
    EXPECT_TRUE(h.Interactable("BotaoRestart"));
    Toque(Centro("Balao1"));
    EXPECT_EQ(Balas(), 1);
}

TEST_F(Game2Test, TheCannonFollowsTheHeldFingerAndTheTargetTrailsIt) {
    Start();
    const glm::vec2 canhao = Centro("Canhao");
    // Equal distances left and up put the finger 45 degrees counter-clockwise from straight up,
    // which is the positive direction.
    const glm::vec2 dedo = canhao + glm::vec2(-300, 300);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, dedo});
    h.Steps(1);
    EXPECT_NEAR(h.Get("Canhao").WorldEuler().z, 45, 0.01);
    EXPECT_TRUE(h.Get("Ponto0").GetComponent<engine::Picture>()->enabled);
    // The target moves towards the finger over several frames instead of jumping, so its distance
    // after one frame is the measure for the later check: less than a tenth must remain after 30
    // more.
    const float antes = glm::length(Centro("Alvo") - dedo);
    h.Steps(30);
    EXPECT_LT(glm::length(Centro("Alvo") - dedo), antes * 0.1f);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Up, dedo});
    h.Steps(1);
    EXPECT_FALSE(h.Get("Ponto0").GetComponent<engine::Picture>()->enabled);
    EXPECT_EQ(Balas(), 1);
}

TEST_F(Game2Test, TheTargetAndTheLineOfAimLieUnderTheBalloonsAnswers) {
    Start();
    const glm::vec2 balao = Centro(Balao(1));
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, balao});
    // Thirty frames let the target catch up with the finger, so that it really overlaps the
    // balloon; otherwise the drawing order would not matter.
    h.Steps(30);
    ASSERT_LT(glm::length(Centro("Alvo") - balao), 40.0f);
    engine::DrawList list;
    engine::BuildDrawList(h.Engine(), list);
    // Returns the position of the first matching item in the draw list, or -1. Later items are
    // painted over earlier ones, so a smaller index means lying beneath.
    const auto drawn = [&list](engine::DrawItem::Kind kind, const std::string& text) {
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i].kind == kind && list.items[i].text == text) return static_cast<int>(i);
        return -1;
    };
    const int alvo = drawn(engine::DrawItem::Kind::Emoji, "🎯");
    const int resposta = drawn(engine::DrawItem::Kind::Text, h.Text(Balao(1)));
    ASSERT_GE(alvo, 0);
    ASSERT_GE(resposta, 0);
    EXPECT_LT(alvo, resposta);  // drawn first: beneath
    // The cannon, whose child is the line of aim's dots, comes before every balloon: beneath them.
    const auto& irmaos = h.Get("CanvasGame").Children();
    const auto lugar = [&irmaos](const std::string& name) {
        for (std::size_t i = 0; i < irmaos.size(); ++i)
            if (irmaos[i]->name == name) return static_cast<int>(i);
        return -1;
    };
    for (int i = 0; i < 3; ++i) EXPECT_LT(lugar("Canhao"), lugar(Balao(i))) << Balao(i);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Up, balao});
    h.Steps(1);
}

// The offset (200, 200) is 45 degrees to the right and allowed. (400, 10) is about 88.6 degrees
// from straight up and lies outside the arc: the cannon keeps its last valid angle of -45, and
// releasing there fires nothing.
TEST_F(Game2Test, AnAimOutsideTheArcBlocksFiringFadesTheTargetAndKeepsTheCannon) {
    Start();
    const glm::vec2 canhao = Centro("Canhao");
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, canhao + glm::vec2(200, 200)});
    h.Steps(1);
    const float angulo = h.Get("Canhao").WorldEuler().z;
    EXPECT_NEAR(angulo, -45, 0.01);
    EXPECT_FALSE(Jogo().BloquearTiro);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Move, canhao + glm::vec2(400, 10)});
    h.Steps(1);
    EXPECT_TRUE(Jogo().BloquearTiro);
    EXPECT_NEAR(h.Get("Alvo").GetComponent<engine::Picture>()->color.a, 50.0f / 255.0f, 1e-6);
    EXPECT_NEAR(h.Get("Canhao").WorldEuler().z, angulo, 0.01);
    h.Engine().PostPointer({engine::PointerEvent::Kind::Up, canhao + glm::vec2(400, 10)});
    h.Steps(1);
    EXPECT_EQ(Balas(), 0);
}

// The angle itself has no limit, as the 90 degrees for a level offset show, so the arc has to be
// enforced by the code that uses it.
TEST(Game2_MoveCanhaoTest, TheAngleTurnsTheCannonsUpTowardsTheOffsetCounterClockwisePositive) {
    EXPECT_NEAR(Game2_MoveCanhao::Angulo({0, 1}), 0, 1e-5);
    EXPECT_NEAR(Game2_MoveCanhao::Angulo({1, 1}), -45, 1e-4);
    EXPECT_NEAR(Game2_MoveCanhao::Angulo({-1, 1}), 45, 1e-4);
    EXPECT_NEAR(Game2_MoveCanhao::Angulo({-1, 0}), 90, 1e-4);
}

TEST_F(Game2Test, TwoQuickReleasesFireTwoBallsAndABallThatHitsNothingGoesAfterTwoAndAHalfSeconds) {
    Start();
    // Between the middle balloon and the right one.
    const glm::vec2 cima = Centro("Canhao") + glm::vec2(300, 700);
    Toque(cima);
    Toque(cima);
    EXPECT_EQ(Balas(), 2);
    // `TempoBloqueio` is set after a shot, yet `BloquearTiro` stays clear, and that is why the
    // second release still fires.
    EXPECT_TRUE(Jogo().TempoBloqueio);
    EXPECT_FALSE(Jogo().BloquearTiro);
    // The second left four frames after the first.
    h.Run(2.5 - 6 * Harness::kFrame);
    EXPECT_EQ(Balas(), 2);
    h.Steps(2);
    EXPECT_EQ(Balas(), 1);
    h.Steps(4);
    EXPECT_EQ(Balas(), 0);
    EXPECT_FALSE(Jogo().ColidiuBalao);
}

// The button lies where a press and release could also be taken as a shot, so the ball count is
// checked right after the click. The balloons must stay at exactly the same place through the clip
// and sink again only afterwards.
TEST_F(Game2Test, TheReplayButtonStopsTheBalloonsAndFiringForItsClipAndFiresNothing) {
    Start();
    h.Run(1);
    const glm::vec2 onde = Centro("Balao0");
    h.Click("BotaoRestart");
    EXPECT_EQ(Balas(), 0);
    EXPECT_EQ(h.Mixer().played.back(), Jogo().Atual().AudioPergunta.id);
    EXPECT_TRUE(Jogo().BloquearTiro);
    EXPECT_FALSE(h.Interactable("BotaoRestart"));
    h.Run(Jogo().Atual().AudioPergunta.length - 2 * Harness::kFrame);
    EXPECT_EQ(Centro("Balao0"), onde);
    h.Steps(3);
    EXPECT_TRUE(Jogo().AoVivo());
    h.Run(0.5);
    EXPECT_LT(Centro("Balao0").y, onde.y);
}

TEST_F(Game2Test, AHitWithinHalfASecondOfTheShotKeepsFiringBlockedUntilTheNextQuestionIsSaid) {
    Start();
    // Let the balloons sink close to the cannon, so that a ball reaches one at once.
    Jogo().Baloes[0]->SetLocalPosition(h.Get("Canhao").LocalPosition() + glm::vec3(0, 380, 0));
    Jogo().Baloes[1]->SetLocalPosition(Jogo().Baloes[0]->LocalPosition() + glm::vec3(-600, 0, 0));
    Jogo().Baloes[2]->SetLocalPosition(Jogo().Baloes[0]->LocalPosition() + glm::vec3(600, 0, 0));
    const glm::vec2 alvo = Centro("Balao0");
    Toque(alvo);
    Decidida();
    ASSERT_LT(Jogo().Rodada, 1);
    // The finger stays down, aiming inside the arc, through the feedback and the next question.
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, alvo});
    for (int step = 0; step < 600 && !Jogo().AoVivo(); ++step) {
        h.Steps(1);
        // Checked on each frame, because a lock released for a single frame would be enough to let
        // a shot through. Aiming inside the arc must not lift it either.
        ASSERT_TRUE(Jogo().BloquearTiro || Jogo().AoVivo()) << "step " << step;
    }
    EXPECT_EQ(Jogo().Rodada, 1);
}

TEST_F(Game2Test, ABallStillFlyingWhenTheRoundIsDecidedIsTakenAway) {
    Start();
    Toque(Centro("Canhao") + glm::vec2(300, 700));
    EXPECT_EQ(Balas(), 1);
    // A null balloon means that none was hit and counts as a miss, just as when one reaches the
    // bottom. Calling it directly decides the round while the ball is certainly in the air.
    Jogo().TestarAcerto(nullptr);
    h.Steps(1);
    EXPECT_EQ(Balas(), 0);
    AoVivo();
    EXPECT_EQ(Jogo().Rodada, 1);
    EXPECT_EQ(Jogo().Erros, 1);
}

TEST_F(Game2Test, AReplayThatEndsAfterTheRoundWasDecidedLeavesTheNextQuestionInCharge) {
    Start();
    const double replay = Jogo().Atual().AudioPergunta.length;
    // The next line runs 0.6 s less than the clip, so a shorter clip would give a negative time.
    ASSERT_GT(replay, 0.6);
    h.Click("BotaoRestart");
    h.Run(replay - 0.6);
    // A ball fired before the replay reaches a balloon: the next question starts 0.5 s later, and the
    // replay ends in it.
    Jogo().TestarAcerto(nullptr);
    const double pergunta = Jogo().Atual().AudioPergunta.length;
    // The bound stops just short of the end of the new question, so the loop covers only frames in
    // which the round has to be blocked.
    for (int step = 0; (step + 2) * Harness::kFrame < 0.5 + pergunta; ++step) {
        h.Steps(1);
        ASSERT_FALSE(Jogo().AoVivo()) << "step " << step;
        ASSERT_TRUE(Jogo().BloquearTiro) << "step " << step;
    }
    AoVivo();
    EXPECT_EQ(Jogo().Rodada, 1);
}

TEST_F(Game2Test, ABallThatTouchesABalloonAfterTheDecisionChangesNothing) {
    Start();
    // The right balloon is chosen before a wrong one is hit. Touching it later would raise
    // `Acertos` if a decided round still accepted hits.
    engine::SceneObject& balao = h.Get(BalaoCom(true));
    Toque(Centro(BalaoCom(false)));
    Decidida();
    engine::SceneObject bala("Bala");
    bala.tag = Game2_Principal::kTagBala;
    const int erros = Jogo().Erros;
    // The trigger is called by hand on the balloon's components with a stand-alone ball, so the
    // late contact happens without depending on flight or collision timing.
    for (const auto& component : balao.Components()) component->OnTriggerEnter(bala);
    EXPECT_EQ(Jogo().Erros, erros);
    EXPECT_EQ(Jogo().Acertos, 0);
}

TEST_F(Game2Test, ThePressableObjectsNameTheBalloonsWithTheirAnswersWhereTheyAre) {
    Start();
    const auto shown = PressableObjects(h.Engine())["objects"];
    for (int i = 0; i < 3; ++i) {
        const auto balao = std::find_if(shown.begin(), shown.end(), [&](const auto& o) { return o["name"] == Balao(i); });
        ASSERT_NE(balao, shown.end()) << i;
        EXPECT_EQ((*balao)["text"], h.Text(Balao(i)));
        const float x = (*balao)["x"].get<float>() + (*balao)["width"].get<float>() / 2;
        // The listed boxes measure y downwards from the top, while world positions measure it
        // upwards, so the centre is flipped. On a screen 1000 high, a box at y 100 with height 80
        // has its centre at 1000 - 140 = 860.
        const float y = static_cast<float>(h.Engine().screenSize.y) - ((*balao)["y"].get<float>() + (*balao)["height"].get<float>() / 2);
        EXPECT_NEAR(x, Centro(Balao(i)).x, 2);
        EXPECT_NEAR(y, Centro(Balao(i)).y, 2);
        EXPECT_GE((*balao)["width"].get<int>(), 120);
    }
}

}  // namespace
