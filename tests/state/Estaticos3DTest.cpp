/*
 * Exercises helpers of the shared game state that save a position, ask a yes/no question and end a
 * game with its points. SetUp registers a scene with only a canvas and a dispatcher, so prompts
 * can be drawn and clicked with nothing else in the way. The harness resets the shared state for
 * each test, which is why the first one meets an empty player name.
 */
#include <gtest/gtest.h>

#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

class Estaticos3DTest : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        h.Engine().scenes.Register("Vazia", [](engine::Scene& scene) {
            Widgets::MakeCanvas(scene, "Canvas");
            Widgets::AddDispatcher(scene);
        });
        h.Load("Vazia");
    }

    std::vector<engine::SceneObject*> Prompts() {
        std::vector<engine::SceneObject*> prompts;
        // A destroyed prompt can still hang under the root, so one marked for destruction counts
        // as gone.
        for (const auto& top : h.Engine().ActiveScene()->Root().Children())
            if (top->name == "Pergunta" && !top->DestroyPending()) prompts.push_back(top.get());
        return prompts;
    }
    static std::string Question(const engine::SceneObject* prompt) {
        return prompt->FindDescendant("txtPergunta")->GetComponent<engine::TextLabel>()->text;
    }
};

TEST_F(Estaticos3DTest, PositionKeysBeforeAnyProfileUseAnEmptyName) {
    Estaticos3D::Ultima_Pos = {255.5f, 1, -42};
    Estaticos3D::GravaPos();
    EXPECT_FLOAT_EQ(h.Store().GetFloat("_X"), 255.5f);
    EXPECT_FLOAT_EQ(h.Store().GetFloat("_Y"), 1);
    EXPECT_FLOAT_EQ(h.Store().GetFloat("_Z"), -42);
    EXPECT_EQ(Estaticos3D::PegaPos(), glm::vec3(255.5f, 1, -42));

    // The player's name is the key's prefix, so the lookup for Maria finds nothing and reads as 0,
    // and reading creates no key.
    Estaticos3D::Logado = "Maria";
    EXPECT_EQ(Estaticos3D::PegaPos(), glm::vec3(0, 0, 0));
    EXPECT_FALSE(h.Store().HasKey("Maria_Z"));
}

TEST_F(Estaticos3DTest, TwoOpenPromptsBothAnswerWithTheSecondPairOfCallbacks) {
    std::vector<std::string> answers;
    Estaticos3D::Pergunta(
        "First?", [&] { answers.push_back("yes 1"); }, [&] { answers.push_back("no 1"); });
    Estaticos3D::Pergunta(
        "Second?", [&] { answers.push_back("yes 2"); }, [&] { answers.push_back("no 2"); });
    const auto prompts = Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(Question(prompts[0]), "First?");
    EXPECT_EQ(Question(prompts[1]), "Second?");

    h.Click("Yes");  // the prompt drawn on top
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Question(Prompts()[0]), "First?");
    h.Click("No");
    EXPECT_TRUE(Prompts().empty());
    // Both prompts share one pair of callbacks, and the second call replaced the first: "No" on
    // "First?" adds "no 2", not "no 1".
    EXPECT_EQ(answers, (std::vector<std::string>{"yes 2", "no 2"}));
}

TEST_F(Estaticos3DTest, FinalizaDidaticoKeepsThePointsAndOpensTheResultScreen) {
    Estaticos3D::FinalizaDidatico(9);
    EXPECT_EQ(Estaticos3D::PONTOS, 9);
    EXPECT_EQ(h.TopScene(), "Score");
    // One loaded scene means that Score replaced the old one instead of being laid over it.
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
    EXPECT_EQ(h.Text("Info"), "9");
}

}  // namespace
