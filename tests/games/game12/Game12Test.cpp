#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "app/PressableObjects.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"
#include "games/game12/Game12Gaiola.hpp"
#include "games/game12/Game12_Pedra.hpp"
#include "games/game12/Game12_Principal.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Lucas frees the birds from the 2D games menu. A shot is a press and release of the finger: the
/// slingshot turns to the point and the stone flies at 500 canvas units a second, so it reaches a cage
/// or the field's edge within a few seconds. A right answer is judged for its recording's length and the
/// right sound's, then the bird flies for 6 s; a wrong one for the error sound's length. Each wait ends
/// on the first step at or after its time.
class Game12Play {
public:
    Harness h;

    void Open() { h.OpenGame(12, "Lucas"); }

    Game12_Principal& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game12_Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    bool Voando() { return h.Engine().FindComponent<Game12_Pedra>() != nullptr; }
    glm::vec2 Lancamento() const { return glm::vec2(h.Get("AlvoEstilingue").WorldPosition()); }

    /// The start button, then the second in which shooting waits.
    void Start() {
        h.Click("Start");
        h.Run(Game12_Principal::kEsperaTiro + Harness::kFrame);
    }
    /// The finger goes down and up at `at` (screen pixels, y up) in one step.
    void ReleaseAt(glm::vec2 at) {
        h.Engine().PostPointer({engine::PointerEvent::Kind::Down, at});
        h.Engine().PostPointer({engine::PointerEvent::Kind::Up, at});
        h.Steps(1);
    }
    /// Lets the stone in flight land, on a cage or the field's edge.
    void Land() {
        for (int step = 0; step < 600 && Voando(); ++step) h.Steps(1);
        ASSERT_FALSE(Voando());
    }
    /// Shoots at `at` and lets the stone land.
    void ShootAt(glm::vec2 at) {
        ReleaseAt(at);
        Land();
    }
    /// The shown cage nearest the slingshot: nothing stands between them.
    std::string Nearest() const {
        std::string best;
        float distance = std::numeric_limits<float>::max();
        for (const auto& child : h.Get("BoxGaiolas").Children()) {
            if (child->tag != "Colisor" || !child->ActiveSelf()) continue;
            const float d = glm::length(engine::WorldCenter(*child) - Lancamento());
            if (d < distance) {
                distance = d;
                best = child->name;
            }
        }
        return best;
    }
    /// Shoots at the nearest cage, which opens its question.
    std::string Hit() {
        const std::string cage = Nearest();
        ShootAt(engine::WorldCenter(h.Get(cage)));
        EXPECT_TRUE(h.Active("CanvasPergunta"));
        EXPECT_EQ(Jogo().GaiolaAtingida(), &h.Get(cage));
        return cage;
    }
    const InfoGame12& Aberta() const {
        const std::string& name = Jogo().GaiolaAtingida()->name;
        return Jogo().Lista[static_cast<std::size_t>(std::stoi(name.substr(7)))];
    }
    /// The answer button showing the open question's right answer, or else a wrong one.
    std::string Resposta(bool certa) const {
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Resposta" + std::to_string(i);
            if ((h.Text(name) == Aberta().Respostas[0]) == certa) return name;
        }
        ADD_FAILURE() << "no such answer";
        return "";
    }
    double Acerto() const { return Aberta().Audio.length + Jogo().AudioAcerto.length + 2 * Harness::kFrame; }
    double Erro() const { return Jogo().AudioErro.length + 2 * Harness::kFrame; }
    double Voo() const { return Game12_Principal::kVooPassaro + Harness::kFrame; }

    void Right() {
        Hit();
        const double judged = Acerto();
        h.Click(Resposta(true));
        h.Run(judged + Voo());
    }
    void Wrong() {
        Hit();
        const double judged = Erro();
        h.Click(Resposta(false));
        h.Run(judged);
    }
    /// Runs until the result screen (the game waits 2 s after its end).
    void ToScore() { h.Run(2.1); }
};

class Game12Test : public ::testing::Test, public Game12Play {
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

class Game12PassTest : public ::testing::TestWithParam<Pass>, public Game12Play {
protected:
    void SetUp() override { Open(); }
};

TEST_P(Game12PassTest, NineFreedBirdsScoreTenLessTheWrongAnswersAndPay) {
    Start();
    for (int e = 0; e < GetParam().erros; ++e) Wrong();
    for (int r = 0; r < Game12_Principal::kGaiolas; ++r) Right();
    ASSERT_EQ(h.TopScene(), "Game12");
    EXPECT_TRUE(Jogo().Acabou());
    EXPECT_FALSE(h.Active("EventSystem"));
    ToScore();
    h.ExpectPaidResult(12, "Lucas", GetParam().pontos);
}

INSTANTIATE_TEST_SUITE_P(Cases, Game12PassTest,
                         ::testing::Values(Pass{"Flawless", 0, 10}, Pass{"OneWrong", 1, 9}, Pass{"TwoWrong", 2, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Fail {
    const char* name;
    int acertos;
    int pontos;
};

class Game12FailTest : public ::testing::TestWithParam<Fail>, public Game12Play {
protected:
    void SetUp() override { Open(); }
};

TEST_P(Game12FailTest, TheThirdWrongAnswerEndsTheGameAtOnceWithTheBirdsFreedAtMostSixAndPaysNothing) {
    Start();
    for (int r = 0; r < GetParam().acertos; ++r) Right();
    for (int e = 0; e < Game12_Principal::kErros; ++e) Wrong();
    ASSERT_EQ(h.TopScene(), "Game12");
    EXPECT_TRUE(Jogo().Acabou());
    EXPECT_FALSE(h.Active("EventSystem"));
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_12"), GetParam().pontos);
    EXPECT_EQ(h.Store().HasKey("Lucas_Game_12"), GetParam().pontos > 0);
    EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Game12FailTest,
                         ::testing::Values(Fail{"NoneFreed", 0, 0}, Fail{"TwoFreed", 2, 2},
                                           Fail{"SevenFreedAreCappedAtSix", 7, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Game12StartTest, TheStartButtonsReleaseDoesNotShootAndShootingWaitsASecond) {
    Game12Play play;
    play.Open();
    play.h.Click("Start");
    EXPECT_FALSE(play.Voando());
    play.h.Run(Game12_Principal::kEsperaTiro - 0.1);
    play.ReleaseAt(play.Lancamento() + glm::vec2(0, 300));
    EXPECT_FALSE(play.Voando());
    EXPECT_TRUE(play.Jogo().bloquearTiro);
    play.h.Run(0.2);
    play.ReleaseAt(play.Lancamento() + glm::vec2(0, 300));
    EXPECT_TRUE(play.Voando());
}

TEST_F(Game12Test, NineCagesAskNineRecordsOfTheShuffledOrderEachWithItsOwnBird) {
    const auto& ordem = Jogo().SortNum;
    std::vector<std::string> passaros;
    int cages = 0;
    for (const auto& child : h.Get("BoxGaiolas").Children()) {
        if (child->tag != "Colisor") continue;
        EXPECT_EQ(child->name, "Gaiola_" + std::to_string(ordem[static_cast<std::size_t>(cages++)]));
        const auto* gaiola = child->GetComponent<Game12Gaiola>();
        ASSERT_NE(gaiola, nullptr);
        EXPECT_EQ(child->FindChild("Figura")->GetComponent<engine::Picture>()->emoji, gaiola->passaro);
        passaros.push_back(gaiola->passaro);
    }
    EXPECT_EQ(cages, Game12_Principal::kGaiolas);
    std::sort(passaros.begin(), passaros.end());
    EXPECT_EQ(std::unique(passaros.begin(), passaros.end()), passaros.end());
}

TEST_F(Game12Test, AStoneThatHitsNoCageComesBackToAimWithoutAQuestionOrAnError) {
    // Far to the right, a little above the slingshot: past every cage, to the field's edge.
    ReleaseAt(Lancamento() + glm::vec2(2000, 60));
    EXPECT_TRUE(Voando());
    EXPECT_FALSE(h.Active("Mira"));
    // One stone at a time: a release while it flies shoots nothing.
    ReleaseAt(engine::WorldCenter(h.Get(Nearest())));
    Land();
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_FALSE(Jogo().bloquearTiro);
    EXPECT_TRUE(h.Active("Mira"));
    EXPECT_EQ(Jogo().Erros, 0);
    EXPECT_EQ(Jogo().GaiolaAtingida(), nullptr);
    Hit();
}

TEST_F(Game12Test, AStoneFliesThroughTheEmptyPlaceOfAnOpenedCageToTheOneBehind) {
    const glm::vec2 up = Lancamento() + glm::vec2(0, 200);
    ShootAt(up);
    const std::string front = Jogo().GaiolaAtingida()->name;
    const glm::vec2 frontAt = engine::WorldCenter(h.Get(front));
    h.Click(Resposta(true));
    h.Run(Acerto());
    EXPECT_FALSE(h.Active(front));
    std::vector<glm::vec2> places;
    for (const auto& child : h.Get("BoxGaiolas").Children())
        if (child->tag == "Colisor" && child->ActiveSelf()) places.push_back(engine::WorldCenter(*child));
    h.Run(Voo());
    ShootAt(up);
    ASSERT_TRUE(h.Active("CanvasPergunta"));
    const engine::SceneObject& behind = *Jogo().GaiolaAtingida();
    EXPECT_NE(behind.name, front);
    EXPECT_NEAR(engine::WorldCenter(behind).x, frontAt.x, 1);
    EXPECT_GT(engine::WorldCenter(behind).y, frontAt.y);
    // The other cages kept their places.
    std::size_t k = 0;
    for (const auto& child : h.Get("BoxGaiolas").Children())
        if (child->tag == "Colisor" && child->ActiveSelf() && k < places.size()) {
            EXPECT_EQ(engine::WorldCenter(*child), places[k++]) << child->name;
        }
    EXPECT_EQ(k, places.size());
}

TEST_F(Game12Test, ACageAnsweredWrongStaysAndAsksItsQuestionAgain) {
    const std::string cage = Hit();
    const std::string pergunta = h.Text("TxtPergunta");
    EXPECT_EQ(pergunta, Aberta().Pergunta);
    const float aimed = h.Get("Estilingue").transform.LocalEuler().z;
    // An answer at a side, far off the line of the shot.
    h.Click(h.Text("Resposta0") != Aberta().Respostas[0] ? "Resposta0" : "Resposta2");
    EXPECT_FLOAT_EQ(h.Get("Estilingue").transform.LocalEuler().z, aimed);  // it did not swing to the answer
    EXPECT_FALSE(h.Active("EventSystem"));
    EXPECT_EQ(h.Mixer().played.back(), "fx:wrong");
    EXPECT_EQ(h.Get("Selo").GetComponent<engine::Picture>()->emoji, "❌");
    h.Run(Erro());
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_TRUE(h.Active("EventSystem"));
    h.Steps(2);
    EXPECT_FLOAT_EQ(h.Get("Estilingue").transform.LocalEuler().z, aimed);  // nor when the question closed
    EXPECT_TRUE(h.Active(cage));
    EXPECT_EQ(Jogo().Erros, 1);
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, "🤍");
    EXPECT_EQ(Hit(), cage);
    EXPECT_EQ(h.Text("TxtPergunta"), pergunta);
    std::vector<std::string> shown{h.Text("Resposta0"), h.Text("Resposta1"), h.Text("Resposta2")};
    std::vector<std::string> answers = Aberta().Respostas;
    std::sort(shown.begin(), shown.end());
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(shown, answers);
}

TEST_F(Game12Test, ARightAnswerFreesTheBirdWhichFliesHomeToTheForest) {
    const std::string cage = Hit();
    const std::string passaro = h.Get(cage).GetComponent<Game12Gaiola>()->passaro;
    const glm::vec2 from = engine::WorldCenter(h.Get(cage));
    const InfoGame12 q = Aberta();
    h.Click(Resposta(true));
    EXPECT_EQ(h.Mixer().played.back(), q.Audio.id);
    EXPECT_EQ(h.Get("Selo").GetComponent<engine::Picture>()->emoji, "✅");
    h.Run(q.Audio.length + Harness::kFrame);
    EXPECT_EQ(h.Mixer().played.back(), "fx:right");
    EXPECT_TRUE(h.Active("CanvasPergunta"));
    h.Run(Jogo().AudioAcerto.length + Harness::kFrame);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_FALSE(h.Active(cage));
    ASSERT_TRUE(h.Active("Passaro"));
    EXPECT_EQ(h.Get("Passaro").GetComponentInChildren<engine::Picture>()->emoji, passaro);
    EXPECT_LT(glm::length(engine::WorldCenter(h.Get("Passaro")) - from), 30);
    EXPECT_EQ(h.Text("Rodada"), "1/9");
    // Its path takes it into the forest's big tree, where it settles on the first perch.
    h.Run(1);
    EXPECT_GT(glm::length(engine::WorldCenter(h.Get("Passaro")) - from), 200);
    EXPECT_FALSE(Voando());
    ReleaseAt(Lancamento() + glm::vec2(0, 300));
    EXPECT_FALSE(Voando());  // no shot while the bird flies
    h.Run(Game12_Principal::kVooPassaro - 1.2);
    EXPECT_FALSE(h.Active("Passaro"));
    EXPECT_TRUE(h.Active("Pousado0"));
    EXPECT_EQ(h.Get("Pousado0").GetComponent<engine::Picture>()->emoji, passaro);
    EXPECT_TRUE(Jogo().bloquearTiro);
    h.Run(0.2 + Harness::kFrame);
    EXPECT_FALSE(Jogo().bloquearTiro);
    EXPECT_TRUE(h.Active("Mira"));
    EXPECT_TRUE(h.Active("EventSystem"));
}

TEST_F(Game12Test, BelowTheSlingshotTheMarkFadesAndAShotKeepsTheLastDirection) {
    const glm::vec2 grip(h.Get("Estilingue").WorldPosition());
    // 70 degrees to the left, under every cage: the stone goes to the field's edge.
    const float radians = glm::radians(70.0f);
    ShootAt(grip + glm::vec2(-std::sin(radians), std::cos(radians)) * 400.0f);
    EXPECT_FALSE(h.Active("CanvasPergunta"));
    EXPECT_NEAR(h.Get("Estilingue").transform.LocalEuler().z, 70, 0.01);
    EXPECT_NEAR(h.Get("Mira").GetComponent<engine::Picture>()->color.a, 1, 1e-6);
    ReleaseAt(grip + glm::vec2(200, -150));
    EXPECT_NEAR(h.Get("Estilingue").transform.LocalEuler().z, 70, 0.01);
    EXPECT_NEAR(h.Get("Mira").GetComponent<engine::Picture>()->color.a, 50.0f / 255.0f, 1e-6);
    ASSERT_TRUE(Voando());
    const glm::vec2 start(h.Engine().FindComponent<Game12_Pedra>()->Object().WorldPosition());
    h.Steps(6);
    const glm::vec2 moved = glm::vec2(h.Engine().FindComponent<Game12_Pedra>()->Object().WorldPosition()) - start;
    EXPECT_NEAR(moved.x / glm::length(moved), -std::sin(radians), 0.01);
    EXPECT_NEAR(moved.y / glm::length(moved), std::cos(radians), 0.01);
}

TEST_F(Game12Test, ADriverFindsTheCagesOnTheScreen) {
    const auto listed = PressableObjects(h.Engine());
    int cages = 0;
    for (const auto& object : listed["objects"]) {
        const std::string name = object["name"];
        if (name.rfind("Gaiola_", 0) != 0) continue;
        ++cages;
        const engine::SceneObject& cage = h.Get(name);
        const glm::vec2 centre = engine::WorldCenter(cage);
        const float height = static_cast<float>(h.Engine().screenSize.y);
        EXPECT_NEAR(object["x"].get<float>() + object["width"].get<float>() / 2, centre.x, 1) << name;
        EXPECT_NEAR(object["y"].get<float>() + object["height"].get<float>() / 2, height - centre.y, 1) << name;
        EXPECT_GE(object["width"].get<int>(), 100) << name;
    }
    EXPECT_EQ(cages, Game12_Principal::kGaiolas);
}

}  // namespace
