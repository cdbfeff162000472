#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/Graphic.hpp"
#include "games/game13/Game13Pote.hpp"
#include "games/game13/Game13_Principal.hpp"
#include "games/game13/Game13_Tiro.hpp"
#include "engine/ui/UiSpace.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Lucas gets rid of the zombies from the 2D games menu. The tests wait for each pot as the game makes
/// it, and put it where they want it (over the zombie, or away from it) before tapping the rail under
/// it: the gun slides there and fires. A right answer is judged for its recording's length, a wrong
/// one for the error sound's; each wait ends on the first step at or after its time.
class Game13Play {
public:
    Harness h;

    void Open() { h.OpenGame(13, "Lucas"); }
    /// The start button, then the 6 s opening.
    void Start() {
        h.Click("Start");
        h.Run(6 + 2 * Harness::kFrame);
    }

    Game13_Principal& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game13_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }

    /// Lets the game make its next pot (within 4 s of play) and returns it.
    engine::SceneObject& NextPot() {
        const int made = Jogo().Potes();
        for (int step = 0; step < 300 && Jogo().Potes() == made; ++step) h.Steps(1);
        if (Jogo().Potes() == made) throw std::runtime_error("no pot was made");
        return h.Get("Pote" + std::to_string(Jogo().Potes()));
    }
    /// Dresses the pot as the pink or the green one.
    void Dress(engine::SceneObject& pote, bool rosa) {
        pote.GetComponent<Game13Pote>()->Veste(Jogo().ImgsPote[rosa ? 1 : 0], rosa);
    }
    /// A finger's tap on the rail at the screen's x (pixels).
    void TapRail(float x) {
        const float y = h.Get("Trilho").WorldPosition().y;
        h.Engine().PostPointer({engine::PointerEvent::Kind::Down, {x, y}});
        h.Steps(1);
        h.Engine().PostPointer({engine::PointerEvent::Kind::Up, {x, y}});
        h.Steps(1);
    }
    /// Taps the rail under the pot, a little ahead of it (it rides on while the shot flies), and lets
    /// the shot fly to it.
    void Shoot(engine::SceneObject& pote) {
        const float scale = h.Get("Canvas").transform.localScale.x;
        const float distance = (pote.WorldPosition().y - Jogo().Arma->WorldPosition().y) / scale;
        const float lead = 2.5f * 50 * distance / Game13_Principal::kVelocidadeTiro;
        TapRail(pote.WorldPosition().x + lead * scale);
        h.Run(0.6);
    }
    /// Puts the pot `offset` canvas units beside the zombie, shoots it and waits out the hit (1 s).
    void Drop(bool rosa, float offset = 0) {
        engine::SceneObject& pote = NextPot();
        Dress(pote, rosa);
        // The zombie comes in from beyond the gun's reach: it is met where the gun reaches.
        glm::vec3 zumbi = Jogo().Zumbi->LocalPosition();
        zumbi.x = std::min(zumbi.x, 600.0f);
        Jogo().Zumbi->SetLocalPosition(zumbi);
        const float x = zumbi.x + offset;
        pote.SetLocalPosition({x, pote.LocalPosition().y, 0});
        Shoot(pote);
        ASSERT_TRUE(Jogo().Parar) << "the shot missed the pot";
        h.Run(1);
    }
    /// Brings the zombie down: one pink pot, or three others.
    void Kill(bool rosa = true) {
        for (int k = 0; k < (rosa ? 1 : 3); ++k) Drop(rosa);
    }
    /// The answer button showing the current question's right answer, or else a wrong one.
    std::string Resposta(bool certa) const {
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Resposta" + std::to_string(i);
            if ((h.Text(name) == Jogo().Atual().Resposta[0]) == certa) return name;
        }
        ADD_FAILURE() << "no such answer";
        return "";
    }
    void Answer(bool certa) {
        const double judged = (certa ? Jogo().Atual().Audio.length : Jogo().AudioErro.length) + 2 * Harness::kFrame;
        h.Click(Resposta(certa));
        h.Run(judged);
    }
    /// Lets the zombie walk to the finish line.
    void Escape() {
        const int erros = Jogo().Erros;
        for (int step = 0; step < 60 * 70 && Jogo().Erros == erros; ++step) h.Steps(1);
        ASSERT_GT(Jogo().Erros, erros) << "the zombie never reached the line";
    }
    /// Runs until the result screen (the game waits 2 s after its end).
    void ToScore() { h.Run(2.1); }
};

class Game13Test : public ::testing::Test, public Game13Play {
protected:
    void SetUp() override {
        Open();
        Start();
    }
};

struct Ending {
    const char* name;
    int errados;
    int pontos;
    bool paga;
};

class Game13EndTest : public ::testing::TestWithParam<Ending>, public Game13Play {
protected:
    void SetUp() override {
        Open();
        Start();
    }
};

TEST_P(Game13EndTest, NineQuestionsScoreTheRightAnswersAndPayOnAPass) {
    for (int q = 0; q < Game13_Principal::kPerguntas; ++q) {
        Kill();
        ASSERT_TRUE(h.Active("CanvasPergunta")) << "question " << q;
        Answer(q >= GetParam().errados);
    }
    ASSERT_EQ(h.TopScene(), "Game13");
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_13"), GetParam().pontos);
    EXPECT_EQ(h.Store().HasKey("Lucas_Grana"), GetParam().paga);
    EXPECT_EQ(h.Store().GetInt("Lucas_Grana"), GetParam().paga ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Game13EndTest,
                         ::testing::Values(Ending{"AllRightIsNine", 0, 9, true}, Ending{"TwoWrongIsSeven", 2, 7, true},
                                           Ending{"ThreeWrongIsSixAndPaysNothing", 3, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Escape {
    const char* name;
    int certos;
    int errados;
    int fugas;
    int pontos;
};

class Game13EscapeTest : public ::testing::TestWithParam<Escape>, public Game13Play {
protected:
    void SetUp() override {
        Open();
        Start();
    }
};

TEST_P(Game13EscapeTest, AnEscapeThatMakesTheThirdErrorEndsTheGameWithAtMostSix) {
    for (int q = 0; q < GetParam().certos + GetParam().errados; ++q) {
        Kill();
        Answer(q < GetParam().certos);
    }
    for (int f = 0; f < GetParam().fugas; ++f) Escape();
    ASSERT_EQ(h.TopScene(), "Game13");
    EXPECT_TRUE(Jogo().Parar);
    EXPECT_TRUE(Jogo().BloquearTiro);
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_13"), GetParam().pontos);
    EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Game13EscapeTest,
                         ::testing::Values(Escape{"AfterTwoWrongAnswers", 4, 2, 1, 4},
                                           Escape{"AfterThreeWrongAnswersToo", 0, 3, 1, 0},
                                           Escape{"ThreeEscapes", 1, 0, 3, 1},
                                           Escape{"SevenRightAreCappedAtSix", 7, 1, 2, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

class Game13OpenTest : public ::testing::Test, public Game13Play {
protected:
    void SetUp() override { Open(); }
};

TEST_F(Game13OpenTest, AZombieThatReachesTheLineIsAnErrorAndTheNextOneBringsTheSameQuestion) {
    const glm::vec3 inicio = Jogo().Zumbi->LocalPosition();
    Start();
    const InfoGame13* pergunta = &Jogo().Atual();
    Escape();
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, "🤍");
    EXPECT_EQ(Jogo().Zumbi->LocalPosition(), inicio);
    EXPECT_FALSE(Jogo().Parar);
    Kill();
    ASSERT_TRUE(h.Active("CanvasPergunta"));
    EXPECT_EQ(&Jogo().Atual(), pergunta);
    EXPECT_EQ(h.Text("TxtPergunta"), pergunta->Pergunta);
}


TEST_F(Game13Test, PotsComeOutOfTheMachineClearOfTheBackButtonAndTheHearts) {
    for (const glm::ivec2 screen : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}, glm::ivec2{2532, 1170}}) {
        h.Engine().screenSize = screen;
        h.Steps(1);
        const auto back = engine::WorldBounds(h.Get("Voltar"));
        const std::string at = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        EXPECT_TRUE(back.Apart(engine::WorldBounds(h.Get("Maquina")))) << at;
        EXPECT_TRUE(back.Apart(engine::WorldBounds(h.Get("Pote")))) << "where pots come out, at " << at;
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(engine::WorldBounds(h.Get("Vida" + std::to_string(k))).Apart(engine::WorldBounds(h.Get("Funil"))))
                << "Vida" << k << " at " << at;
    }
}

TEST_F(Game13Test, APinkPotOnAFreshZombieBringsTheQuestionAtOnce) {
    Drop(true);
    EXPECT_EQ(Jogo().Dano(), 3);
    EXPECT_TRUE(h.Active("CanvasPergunta"));
    EXPECT_TRUE(Jogo().Parar);
    EXPECT_TRUE(Jogo().BloquearTiro);
    EXPECT_EQ(h.Get("Canvas/CanvasGame/Zumbi/Imagem").GetComponent<engine::Picture>()->color.a, 100 / 255.0f);
}

TEST_F(Game13Test, ThreeOtherPotsAreNeededEachFadingTheZombie) {
    const float alpha[] = {200 / 255.0f, 150 / 255.0f};
    for (int k = 0; k < 2; ++k) {
        Drop(false);
        EXPECT_EQ(Jogo().Dano(), k + 1);
        EXPECT_FALSE(h.Active("CanvasPergunta"));
        EXPECT_FALSE(Jogo().Parar);
        EXPECT_FALSE(Jogo().BloquearTiro);
        h.Run(0.5);  // the pink flash is over
        EXPECT_EQ(h.Get("Canvas/CanvasGame/Zumbi/Imagem").GetComponent<engine::Picture>()->color.a, alpha[k]);
    }
    Drop(false);
    EXPECT_EQ(Jogo().Dano(), 3);
    EXPECT_TRUE(h.Active("CanvasPergunta"));
}

TEST_F(Game13Test, APotThatLandsBesideTheZombieGoesAfterASecondAndPlayGoesOn) {
    engine::SceneObject& pote = NextPot();
    Dress(pote, true);
    pote.SetLocalPosition({Jogo().Zumbi->LocalPosition().x - 700, pote.LocalPosition().y, 0});
    const std::string name = pote.name;
    Shoot(pote);
    ASSERT_TRUE(Jogo().Parar);
    EXPECT_EQ(h.Get(name).LocalPosition().y, Game13_Principal::kAlturaVirado);
    h.Run(1);
    EXPECT_EQ(h.Engine().FindPath(name), nullptr);
    EXPECT_EQ(Jogo().Dano(), 0);
    EXPECT_FALSE(Jogo().Parar);
    EXPECT_FALSE(Jogo().BloquearTiro);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
}

TEST_F(Game13Test, OneShotFliesAtATimeAndTheTopEdgeFreesTheGun) {
    // Far right, no pot has reached the gun yet: the shot flies to the field's edge.
    const float x = h.Get("Trilho").WorldPosition().x + 700 * h.Get("Canvas").transform.localScale.x;
    TapRail(x);
    TapRail(x);
    const auto shots = [this] {
        int count = 0;
        for (const auto& child : h.Get("CanvasGame").Children()) count += child->GetComponent<Game13_Tiro>() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shots(), 1);
    EXPECT_TRUE(Jogo().BloquearTiro);
    h.Run(1);
    EXPECT_EQ(shots(), 0);
    EXPECT_FALSE(Jogo().BloquearTiro);
    TapRail(x);
    EXPECT_EQ(shots(), 1);
}

TEST_F(Game13Test, TheGunSlidesUnderTheFingerWithinItsBounds) {
    const float scale = h.Get("Canvas").transform.localScale.x;
    const glm::vec2 rail(h.Get("Trilho").WorldPosition());
    h.DragTo(rail, rail + glm::vec2(300 * scale, 0));
    EXPECT_NEAR(Jogo().ObjArma->LocalPosition().x, 300, 1);
    EXPECT_FALSE(Jogo().BloquearTiro) << "a slide is no tap";
    h.DragTo(rail, rail - glm::vec2(2000 * scale, 0));
    EXPECT_EQ(Jogo().ObjArma->LocalPosition().x, -Game13_Principal::kLimiteArma);
}

TEST_F(Game13Test, PotsThatRideOffTheConveyorGo) {
    engine::SceneObject& pote = NextPot();
    const std::string name = pote.name;
    h.Run(22);  // from the machine to the funnel at 125 canvas units a second
    EXPECT_EQ(h.Engine().FindPath(name), nullptr);
}

}  // namespace
