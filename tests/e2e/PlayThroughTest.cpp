/*
 * Plays whole sessions through the harness, from the menus to a game's ending, the score and back,
 * checking both what the scenes show and what the store holds. The fixture registers a tiny scene
 * under the name "Game3", whose one button calls the frame's own ending. One test types a new
 * profile, plays and deletes it; the other logs in directly and ends its game through the scene
 * "Teste". Every click needs the scene the step before it left on top, so the scene checks are
 * mostly assertions that stop the test.
 */
#include <gtest/gtest.h>

#include "frame/DidaticosPrincipal.hpp"
#include "frame/Titulo.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// A game whose only button ends it with 8 points, through the frame's own ending.
class TinyController : public engine::ComponentOf<TinyController, DidaticosPrincipal> {};

void BuildTinyGame(engine::Scene& scene) {
    engine::SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas");
    Widgets::AddDispatcher(scene);
    auto& controller = scene.Create("Controle").AddComponent<TinyController>();
    // The click handler outlives this function, so it keeps a Ref, which empties when the
    // controller is destroyed, and tests it before the call.
    const engine::Ref<TinyController> ref(&controller);
    Widgets::MakeButton(canvas, "Acabar", engine::LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 200}), "End")
        .onClick.Add([ref](engine::SceneObject&) {
            if (ref) ref->AcabouJogo(8);
        });
}

class PlayThroughTest : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override { h.Engine().scenes.Register("Game3", &BuildTinyGame); }
    // Numbers of the games whose check mark is active, in ascending order because the names are
    // tried from Check1 to Check16.
    std::vector<int> CheckedGames() const {
        std::vector<int> checked;
        for (int n = 1; n <= 16; ++n)
            if (h.Active("Check" + std::to_string(n))) checked.push_back(n);
        return checked;
    }
};

TEST_F(PlayThroughTest, ANewProfilePlaysAGameIn2DAndIsDeletedAgain) {
    h.Load("Intro");
    h.Run(14.1);
    ASSERT_EQ(h.TopScene(), "Main");
    h.Click("Nome");
    h.Type("Lucas");
    h.Click("With3D");
    // One click empties the brackets, which is why the profile is stored below with #N.
    EXPECT_EQ(h.Text("com3d"), "[       ]  With 3D");
    h.Click("Play");

    ASSERT_EQ(h.TopScene(), "Games");
    EXPECT_EQ(h.Store().GetString("Saves"), "|Lucas#N");
    EXPECT_TRUE(CheckedGames().empty());
    h.Click("BtnGame3");

    ASSERT_EQ(h.TopScene(), "Titulo");
    EXPECT_EQ(h.Text("Info"), "Do the memory game. Then, put together a jigsaw puzzle and see a beautiful message.");
    h.Click("Play");

    ASSERT_EQ(h.TopScene(), "Game3");
    h.Click("Acabar");
    // The two runs bracket the ending's delay: still in the game after 1.9 seconds, on the score
    // by 2.1.
    h.Run(1.9);
    EXPECT_EQ(h.TopScene(), "Game3");
    h.Run(0.2);
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), "8");
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_3"), 8);
    EXPECT_EQ(h.Store().GetInt("Lucas_Grana"), 10);
    for (const char* key : {"Lucas_X", "Lucas_Y", "Lucas_Z"}) EXPECT_FALSE(h.Store().HasKey(key)) << "no ride, no position";
    h.Click("Continue");

    ASSERT_EQ(h.TopScene(), "Games");
    EXPECT_EQ(CheckedGames(), std::vector<int>{3});
    h.Click("Back");

    ASSERT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(h.Text("SS_1"), "Lucas");
    h.Click("SS_1");
    h.Click("Delete");
    EXPECT_EQ(h.Text("txtPergunta"), "Delete Lucas?");
    h.Click("Yes");

    ASSERT_EQ(h.TopScene(), "Main");
    // Nothing of the profile is left but its emptied segment.
    std::vector<std::string> keys;
    // Reads every key in the store, so a leftover is caught whatever its name. Casting to a
    // reference throws if the store is of another type.
    for (const auto& [key, value] : dynamic_cast<engine::MemoryStore&>(h.Store()).Values()) keys.push_back(key);
    EXPECT_EQ(keys, std::vector<std::string>{"Saves"});
    EXPECT_EQ(h.Store().GetString("Saves"), "|");
    EXPECT_EQ(h.Engine().FindPath("SS_1"), nullptr);
    EXPECT_TRUE(h.Get("Pai").Children().empty());
}

TEST_F(PlayThroughTest, TheReservedNameEndsAGameThroughTheHiddenTestScene) {
    // The profile menu lets in names of five characters or more and the reserved name may be shorter, so
    // the tester is logged in as entering would leave them.
    Estaticos3D::Logado = Titulo::kNomeTeste;
    Estaticos3D::COM3D = "N";
    h.Load("Games");
    h.Click("BtnGame3");
    h.Click("Play");
    ASSERT_EQ(h.TopScene(), "Teste");
    h.Run(2.1);
    ASSERT_EQ(h.TopScene(), "Score");
    // Any score from 7 to 9 will do, so the stored value is compared with this one and not with a
    // fixed number.
    const int pontos = Estaticos3D::PONTOS;
    EXPECT_GE(pontos, 7);
    EXPECT_LE(pontos, 9);
    EXPECT_EQ(h.Store().GetInt(std::string(Titulo::kNomeTeste) + "_Game_3"), pontos);
    EXPECT_EQ(h.Store().GetInt(std::string(Titulo::kNomeTeste) + "_Grana"), 10);
    h.Click("Continue");
    ASSERT_EQ(h.TopScene(), "Games");
    EXPECT_EQ(CheckedGames(), std::vector<int>{3});
}

}  // namespace
