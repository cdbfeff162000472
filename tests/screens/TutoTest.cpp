/*
 * Walks the tutorial from the profile menu to the world's door, and its Help form on top of
 * another scene. A new name entered in Main leads to Tela0, where a character is picked, then to
 * Tela1 and Tela2; the last Next writes the pick under Sexo_ plus the name and loads Game. A name
 * with a stored pick skips the screens, while Help starts at Tela1, stores nothing and unloads
 * itself. The fixture registers a nearly empty Game whose builder notes what was still on screen,
 * and the tests read that note.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextInput.hpp"
#include "engine/ui/UiSpace.hpp"
#include "frame/Look.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// What the tutorial showed at the moment the world began to be built.
struct AtTheWorld {
    bool built = false;
    // False both when Tela0 is hidden and when no such object exists.
    bool choiceShown = false;
    bool waitingCover = false;
};

const char* const kScreens[] = {"Tela0", "Tela1", "Tela2"};

class TutoTest : public ::testing::Test {
protected:
    Harness h;
    // Shared with the builder registered in SetUp, which keeps its own pointer to the same object.
    // A test that enters twice clears it by assigning through the pointer; a new object here would
    // leave the builder writing to the old one.
    std::shared_ptr<AtTheWorld> world = std::make_shared<AtTheWorld>();

    void SetUp() override {
        // A stand-in for the world: these tests follow the tutorial to the world's door, whatever lies behind it.
        h.Engine().scenes.Register("Game", [seen = world](engine::Scene& scene) {
            // Asked before the world's first object is created, while the objects of the scene
            // being left can still be found.
            const auto& engine = engine::Engine::Get();
            seen->built = true;
            if (const auto* choice = engine.FindPath("Tela0")) seen->choiceShown = choice->ActiveSelf();
            seen->waitingCover = engine.FindPath("wait") != nullptr;
            scene.Create("Mundo");
        });
    }

    /// Types the name in the profile menu and presses Play, in world mode (the menu's default).
    void Enter(const std::string& name) {
        h.Load("Main");
        h.Click("Nome");
        h.Type(name);
        h.Click("Play");
    }
    void OpenHelpOver(const std::string& below) {
        h.Load(below);
        h.Engine().LoadOnTop("Help");
    }
    /// The screen shown, or "" when none is (or several are).
    std::string Shown() const {
        // With Tela0 and Tela1 both active the string goes from "Tela0" to "several" and comes
        // back as "", so a match with one name also proves that the other two are hidden.
        std::string shown;
        for (const char* screen : kScreens)
            if (h.Active(screen)) shown = shown.empty() ? screen : "several";
        return shown == "several" ? "" : shown;
    }
    std::string Sexo(const std::string& name) { return h.Store().GetString("Sexo_" + name); }
};

struct ChoiceCase {
    const char* name;
    std::vector<std::string> presses;  ///< on the choice screen, in order
    const char* marked;
    const char* unmarked;
    const char* stored;
    const char* skater;  ///< on the joystick screen
};

// Takes WithParamInterface and not TestWithParam, because TutoTest already derives from
// testing::Test and a second Test base would make the fixture ambiguous.
class TutoChoiceTest : public TutoTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TutoChoiceTest, ANewWorldProfileChoosesGoesThroughBothScreensAndTheEndStoresTheChoice) {
    const ChoiceCase& c = GetParam();
    Enter("Maria");
    ASSERT_EQ(h.TopScene(), "Tutorial");
    EXPECT_EQ(Shown(), "Tela0");
    EXPECT_EQ(h.Engine().FindPath("wait"), nullptr);
    EXPECT_TRUE(h.Active("Seta0"));
    EXPECT_FALSE(h.Active("Seta1"));
    for (const std::string& press : c.presses) h.Click(press);
    EXPECT_TRUE(h.Active(c.marked));
    EXPECT_FALSE(h.Active(c.unmarked));

    h.Click("Next0");
    EXPECT_EQ(Shown(), "Tela1");
    EXPECT_EQ(h.Text("TxtTela1"), "Roller-skate along the beach and get to Starfish Bay.");
    h.Click("Next1");
    EXPECT_EQ(Shown(), "Tela2");
    EXPECT_EQ(h.Text("TxtTela2"), "Use the left hand switch to move the character. ");
    EXPECT_EQ(h.Get("Manobra").GetComponent<engine::Picture>()->emoji, c.skater);
    // Two Next presses have gone by and the pick already shows on the joystick screen, yet it is
    // not in the store: it is held back until the last press.
    EXPECT_FALSE(h.Store().HasKey("Sexo_Maria"));

    h.Click("Next2");
    EXPECT_EQ(Sexo("Maria"), c.stored);
    EXPECT_TRUE(world->built);
    EXPECT_EQ(h.TopScene(), "Game");
}

INSTANTIATE_TEST_SUITE_P(Choices, TutoChoiceTest,
                         ::testing::Values(ChoiceCase{"NoPickIsTheBoy", {}, "Seta0", "Seta1", "M", "👦"},
                                           ChoiceCase{"TheGirl", {"Escolhe1"}, "Seta1", "Seta0", "F", "👧"},
                                           ChoiceCase{"TheGirlThenTheBoy", {"Escolhe1", "Escolhe0"}, "Seta0", "Seta1", "M", "👦"},
                                           ChoiceCase{"TheBoyThenTheGirl", {"Escolhe0", "Escolhe1"}, "Seta1", "Seta0", "F", "👧"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first pass stores "F" by way of the screens; the second types the same name and must reach
// the world without them.
TEST_F(TutoTest, AProfileThatHasChosenGoesStraightOnToTheWorld) {
    Enter("Maria");
    h.Click("Escolhe1");
    for (const char* next : {"Next0", "Next1", "Next2"}) h.Click(next);
    ASSERT_EQ(h.TopScene(), "Game");
    *world = {};

    Enter("Maria");
    EXPECT_EQ(h.TopScene(), "Game");
    EXPECT_TRUE(world->built);
    EXPECT_FALSE(world->choiceShown);
    EXPECT_TRUE(world->waitingCover);  // what stood on screen until the world came
    EXPECT_EQ(Sexo("Maria"), "F");
}

TEST_F(TutoTest, AStoredChoiceFromAnEarlierRunIsEnough) {
    // Seeds the store by hand, so the pick cannot come from anything left in memory by a pass
    // through the tutorial.
    h.Store().SetString("Saves", "|Pedro#S");
    h.Store().SetString("Sexo_Pedro", "M");
    Enter("Pedro");
    EXPECT_EQ(h.TopScene(), "Game");
    EXPECT_FALSE(world->choiceShown);
}

TEST_F(TutoTest, LeavingBeforeTheEndStoresNothingAndTheChoiceComesBack) {
    Enter("Maria");
    h.Click("Escolhe1");
    h.Click("Next0");
    h.Click("Next1");
    // Leaves from Tela2, one press short of storing. The second entry then starts with the boy's
    // card marked again, so the girl picked before is forgotten as well.
    h.Load("Main");
    EXPECT_FALSE(h.Store().HasKey("Sexo_Maria"));
    EXPECT_FALSE(world->built);

    Enter("Maria");
    EXPECT_EQ(h.TopScene(), "Tutorial");
    EXPECT_EQ(Shown(), "Tela0");
    EXPECT_TRUE(h.Active("Seta0"));
    EXPECT_FALSE(h.Active("Seta1"));
}

struct LanguageCase {
    const char* name;
    bool help;
    int screen;  ///< 1 or 2
    int idioma;
    std::string text;
    std::string next;
};

class TutoLanguageTest : public TutoTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TutoLanguageTest, TheLanguageButtonsRewriteTheScreenAndStayOnIt) {
    const LanguageCase& c = GetParam();
    // Starts in another language than the one to be pressed (0 starts from 1, 1 from 2, 2 from 0),
    // so the button has a change to make.
    Estaticos3D::IDIOMA = (c.idioma + 1) % 3;
    if (c.help) {
        OpenHelpOver("Main");
    } else {
        Enter("Maria");
        h.Click("Next0");
    }
    if (c.screen == 2) h.Click("Next1");
    const std::string screen = kScreens[c.screen];
    ASSERT_EQ(Shown(), screen);

    h.Click("Lang" + std::to_string(c.idioma));
    EXPECT_EQ(Estaticos3D::IDIOMA, c.idioma);
    EXPECT_EQ(Shown(), screen);
    EXPECT_EQ(h.Text("TxtTela" + std::to_string(c.screen)), c.text);
    EXPECT_EQ(h.Text("Next" + std::to_string(c.screen)), c.next);
    EXPECT_EQ(h.TopScene(), c.help ? "Help" : "Tutorial");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TutoLanguageTest,
    ::testing::Values(
        LanguageCase{"SecondScreenInPortuguese", false, 2, 1,
                     "Use o direcional da esquerda para movimentar o personagem. ", "Vamos patinar!"},
        LanguageCase{"SecondScreenInSpanish", false, 2, 2, "Usa el direccional izquierdo para mover el personaje. ",
                     "¡A patinar!"},
        LanguageCase{"SecondScreenInEnglish", false, 2, 0, "Use the left hand switch to move the character. ",
                     "Let's skate!"},
        LanguageCase{"FirstScreenInSpanish", false, 1, 2,
                     "Anda en patines a lo largo de la playa y ve hasta Starfish Bay.", "Siguiente"},
        LanguageCase{"HelpSecondScreenInPortuguese", true, 2, 1,
                     "Use o direcional da esquerda para movimentar o personagem. ", "Vamos patinar!"},
        LanguageCase{"HelpFirstScreenInPortuguese", true, 1, 1, "Vá patinando pela praia e chegue a Starfish Bay.",
                     "Próximo"}),
    [](const auto& info) { return std::string(info.param.name); });

class TutoHelpTest : public TutoTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TutoHelpTest, HelpStartsAtTheFirstExplanationAndItsEndUnloadsOnlyItself) {
    const std::string below = GetParam();
    // No name is typed on this road, so the player is set by hand; the last check then looks for a
    // pick under that name.
    Estaticos3D::Logado = "Maria";
    OpenHelpOver(below);
    ASSERT_EQ(h.TopScene(), "Help");
    EXPECT_EQ(Shown(), "Tela1");
    EXPECT_EQ(h.Text("TxtTela1"), "Roller-skate along the beach and get to Starfish Bay.");
    EXPECT_EQ(h.Engine().FindPath("wait"), nullptr);
    h.Click("Next1");
    EXPECT_EQ(Shown(), "Tela2");
    h.Click("Next2");

    ASSERT_EQ(h.Engine().LoadedScenes().size(), 1u);
    EXPECT_EQ(h.TopScene(), below);
    EXPECT_FALSE(h.Store().HasKey("Sexo_Maria"));
}

INSTANTIATE_TEST_SUITE_P(Below, TutoHelpTest, ::testing::Values("Game", "Main"));

TEST_F(TutoTest, HelpShowsTheStoredCharacterSkating) {
    for (const auto& [stored, skater] : {std::pair{"F", "👧"}, std::pair{"M", "👦"}}) {
        Estaticos3D::Logado = "Maria";
        h.Store().SetString("Sexo_Maria", stored);
        // Main is loaded afresh on each turn, which drops the Help left open at Tela2 by the turn
        // before.
        OpenHelpOver("Main");
        h.Click("Next1");
        EXPECT_EQ(h.Get("Manobra").GetComponent<engine::Picture>()->emoji, skater) << stored;
    }
}

/// The tick of the chosen card lies above the Next button's row.
TEST_F(TutoTest, TheChosenCardsTickStaysClearOfNext) {
    for (const glm::ivec2 screen : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}, glm::ivec2{2532, 1170}}) {
        h.Engine().screenSize = screen;
        // Each size can come in as the same new name, since no turn goes past Tela0 and so nothing
        // is stored.
        Enter("Maria");
        for (const char* card : {"Escolhe0", "Escolhe1"}) {
            h.Click(card);
            h.Run(1.0);
            // Character 7 of "Escolhe0" is its digit, so the first card gives the path
            // Canvas/Tela0/Seta0/Marca.
            const auto tick = engine::WorldBounds(h.Get(std::string("Canvas/Tela0/Seta") + card[7] + "/Marca"));
            const auto next = engine::WorldBounds(h.Get("Next0"));
            // Not even beside it, where it reads as the button's own mark (y is up).
            EXPECT_GT(tick.low.y, next.high.y) << card << " at " << screen.x << "x" << screen.y;
        }
    }
}

TEST_F(TutoTest, WhileHelpIsOpenTheSceneBelowGetsNoPress) {
    OpenHelpOver("Main");
    glm::vec2 field;
    std::string error;
    // The press is posted as raw events at the field's own centre, where it would land if nothing
    // lay above. The name typed afterwards must not reach the field, which shows that the press
    // did not focus it.
    ASSERT_TRUE(engine::PointerSimulator(h.Engine()).CenterOf("Nome", field, error)) << error;
    h.Engine().PostPointer({engine::PointerEvent::Kind::Down, field});
    h.Engine().PostPointer({engine::PointerEvent::Kind::Up, field});
    h.Steps(1);
    h.Type("Maria");
    EXPECT_EQ(h.Get("Nome").GetComponent<engine::TextInput>()->text, "");

    h.Click("Next1");
    h.Click("Next2");
    ASSERT_EQ(h.TopScene(), "Main");
    h.Click("Nome");  // the menu is pressable again
    h.Type("Maria");
    EXPECT_TRUE(h.Interactable("Play"));
}

/// Every control of each screen is at least the smallest touch size, and the tutorial's own buttons lie
/// inside the part of the canvas that every screen shape shows (the language row sits on the top edge).
TEST_F(TutoTest, EveryControlIsBigEnoughAndTheScreensButtonsLieInsideTheSafeArea) {
    h.Engine().screenSize = {1920, 1080};
    Enter("Maria");
    // Turns canvas units into pixels: 1920 / 2208 is about 0.87. The margin is then 69 units or 60
    // pixels, so a button may reach from y 60 up to y 1020.
    const float scale = 1920.0f / 2208.0f;
    const float margin = (1242.0f - 1104.0f) / 2 * scale;
    for (const char* next : {"Next0", "Next1", "Next2"}) {
        h.Run(1.0);  // the entrance motions are over
        // Walks the tree depth first. A hidden object is dropped before its children are pushed,
        // so the buttons of the screens not shown are never measured.
        std::vector<const engine::SceneObject*> stack{&h.Get("Canvas")};
        int buttons = 0;
        while (!stack.empty()) {
            const engine::SceneObject* at = stack.back();
            stack.pop_back();
            if (!at->ActiveSelf()) continue;
            for (const auto& child : at->Children()) stack.push_back(child.get());
            if (!at->GetComponent<engine::Button>()) continue;
            ++buttons;
            const auto corners = engine::WorldCorners(*at);
            glm::vec2 low = corners[0], high = corners[0];
            // Low and high take the extremes of the corners, so the box is right even if a button
            // is turned; the size checks allow half a pixel for rounding.
            for (const glm::vec2& corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
            EXPECT_GE(high.x - low.x, Look::kMinTouch * scale - 0.5f) << at->Path();
            EXPECT_GE(high.y - low.y, Look::kMinTouch * scale - 0.5f) << at->Path();
            if (at->name.rfind("Lang", 0) == 0) continue;
            EXPECT_GE(low.y, margin) << at->Path();
            EXPECT_LE(high.y, 1080 - margin) << at->Path();
            EXPECT_GE(low.x, 0) << at->Path();
            EXPECT_LE(high.x, 1920) << at->Path();
        }
        // Without this a walk that found no button would pass, as the checks above would never
        // run.
        EXPECT_GE(buttons, 4) << Shown();
        h.Click(next);
    }
}

}  // namespace
