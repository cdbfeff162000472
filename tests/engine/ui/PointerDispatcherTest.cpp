/*
 * Follows pointer and key events from the engine's queue through PointerDispatcher to buttons,
 * text fields and drag handlers. Events are posted first and take effect in Engine::Step, so the
 * tests step before they check. One fixture loads a canvas with a button, a field and a draggable
 * piece; another derives from it and loads two canvases with back buttons. The dispatcher sits in
 * the scene like any other component and can be switched off, which several tests rely on. The
 * last test uses a TextInput alone, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/PointerSimulator.hpp"
#include "engine/ui/TextInput.hpp"

using namespace engine;

namespace {

// Counts the drag calls it receives, so a test can tell a drag that began once from one that never
// began.
struct DragProbe : ComponentOf<DragProbe> {
    int starts = 0, moves = 0, ends = 0;
    bool HandlesDrag() const override { return true; }
    void OnDragStart(glm::vec2) override { ++starts; }
    void OnDragMove(glm::vec2, glm::vec2) override { ++moves; }
    void OnDragEnd(glm::vec2) override { ++ends; }
};

class PointerDispatcherTest : public ::testing::Test {
protected:
    Engine engine{EngineServices{}};
    // Members are built in the order they are declared, so `engine` has to stand above the
    // simulator that is given it.
    PointerSimulator finger{engine};
    int clicks = 0;

    void SetUp() override {
        engine.scenes.Register("UI", [this](Scene& scene) {
            SceneObject& root = scene.Create("Canvas");
            root.rect = LayoutRect{};
            root.AddComponent<Canvas>();
            SceneObject& button = root.CreateChild("Button");
            button.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {300, 150});
            button.AddComponent<Picture>();
            button.AddComponent<Button>().onClick.Add([this](SceneObject&) { ++clicks; });
            SceneObject& field = root.CreateChild("Field");
            field.rect = LayoutRect::At({0.5f, 1}, {0, -100}, {600, 120});
            field.AddComponent<Picture>();
            field.AddComponent<TextInput>().maxLength = 5;
            SceneObject& piece = root.CreateChild("Piece");
            // Placed at 150, 150 from the anchor {0, 0}: the drag tests press at these same
            // numbers.
            piece.rect = LayoutRect::At({0, 0}, {150, 150}, {200, 200});
            piece.AddComponent<Picture>();
            piece.AddComponent<DragProbe>();
            // The dispatcher has an object of its own beside the canvas, so a test can deactivate
            // it and leave the widgets active.
            scene.Create("EventSystem").AddComponent<PointerDispatcher>();
        });
        engine.Load("UI");
    }
    // Runs one frame after the click, in which the posted events are handled. A failed ASSERT ends
    // only this helper, not the test that called it.
    void Click(const std::string& path) {
        std::string error;
        ASSERT_TRUE(finger.Click(path, error)) << error;
        engine.Step(1.0f / 60);
    }
    // Lets DragTo run the engine for as many frames as it asks, so its callers check the result
    // without a Step of their own.
    PointerSimulator::Frames Frames() {
        return [this](int frames) {
            for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
        };
    }
};

TEST_F(PointerDispatcherTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    Click("Button");
    EXPECT_EQ(clicks, 1);
    engine.Find("Button")->GetComponent<Button>()->interactable = false;
    Click("Button");
    EXPECT_EQ(clicks, 1);
    // Made interactable again, or the drag below would give no click for another reason than where
    // it ends.
    engine.Find("Button")->GetComponent<Button>()->interactable = true;
    finger.DragTo({1104, 621}, {200, 1000}, Frames());  // pressed on it, released elsewhere
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatcherTest, NothingReactsWhileTheDispatcherIsInactive) {
    engine.Find("EventSystem")->SetActive(false);
    Click("Button");
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerDispatcherTest, WhileTheDispatcherIsInactiveOnlyABackButtonAnswers) {
    auto* button = engine.Find("Button")->GetComponent<Button>();
    button->back = true;
    engine.Find("EventSystem")->SetActive(false);
    Click("Button");
    EXPECT_EQ(clicks, 1);
    // The Back key reaches the same button without a pointer, so the count goes from 1 to 2.
    engine.PostKey({KeyEvent::Kind::Back, {}});
    engine.Step(1.0f / 60);
    EXPECT_EQ(clicks, 2);
    finger.DragTo({150, 150}, {600, 500}, Frames());
    EXPECT_EQ(engine.Find("Piece")->GetComponent<DragProbe>()->starts, 0) << "nothing else reacts";
    Click("Field");
    EXPECT_FALSE(engine.Find("Field")->GetComponent<TextInput>()->focused);
    button->interactable = false;
    Click("Button");
    EXPECT_EQ(clicks, 2);
    button->interactable = true;
    glm::vec2 center;
    std::string error;
    ASSERT_TRUE(finger.CenterOf("Button", center, error)) << error;
    // Press and release are posted separately with a step between them, so that the dispatcher can
    // be activated while the button is held. The release must still clear the pressed state, or
    // the button would stay down.
    engine.PostPointer({PointerEvent::Kind::Down, center});
    engine.Step(1.0f / 60);
    EXPECT_TRUE(button->Pressed());
    engine.FindPath("EventSystem")->SetActive(true);  // the scene's input comes back during the press
    engine.PostPointer({PointerEvent::Kind::Up, center});
    engine.Step(1.0f / 60);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(clicks, 2) << "a press begun before the scene's input came back is no click";
}

TEST_F(PointerDispatcherTest, AClickFocusesTheFieldAndKeysGoThere) {
    Click("Field");
    // Ten characters, twice what the field's maxLength of 5 lets in.
    finger.Type("Maria José");
    engine.Step(1.0f / 60);
    auto* input = engine.Find("Field")->GetComponent<TextInput>();
    EXPECT_TRUE(input->focused);
    EXPECT_EQ(input->text, "Maria");  // five characters at most
    Click("Button");
    EXPECT_FALSE(input->focused);
    finger.Type("x");
    engine.Step(1.0f / 60);
    EXPECT_EQ(input->text, "Maria");
}

TEST_F(PointerDispatcherTest, MovingPastTheThresholdDragsInsteadOfClicking) {
    finger.DragTo({150, 150}, {600, 500}, Frames());
    const auto* probe = engine.Find("Piece")->GetComponent<DragProbe>();
    // The whole gesture is one drag: a single start and a single end, with the moves between them.
    EXPECT_EQ(probe->starts, 1);
    EXPECT_GT(probe->moves, 1);
    EXPECT_EQ(probe->ends, 1);
}

TEST_F(PointerDispatcherTest, HoverLightsTheButtonUnderTheMouseAndNeverClicksOrDrags) {
    auto* button = engine.Find("Button")->GetComponent<Button>();
    // A reference, so it shows the picture's current tint after each step without another lookup.
    const Color& tint = engine.Find("Button")->GetComponent<Picture>()->stateTint;
    glm::vec2 center, piece;
    std::string error;
    ASSERT_TRUE(finger.CenterOf("Button", center, error) && finger.CenterOf("Piece", piece, error)) << error;
    engine.PostPointer({PointerEvent::Kind::Hover, center});
    engine.Step(1.0f / 60);
    EXPECT_TRUE(button->Hovered());
    EXPECT_GT(tint.r, 1) << "lighter";
    // Eleven hovers over a stretch of 300, a path that could count as a drag if the pointer were
    // down. Hovering must start nothing, and leaving the button must take its light away.
    for (int i = 0; i <= 10; ++i) engine.PostPointer({PointerEvent::Kind::Hover, piece + glm::vec2(30.f * i, 0)});
    engine.Step(1.0f / 60);
    EXPECT_FALSE(button->Hovered());
    EXPECT_EQ(tint.r, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine.Find("Piece")->GetComponent<DragProbe>()->starts, 0);
    button->interactable = false;
    // The pointer comes back from the piece to a button that is now disabled, so this is a new
    // hover and not a leftover of the first.
    engine.PostPointer({PointerEvent::Kind::Hover, center});
    engine.Step(1.0f / 60);
    EXPECT_FALSE(button->Hovered()) << "a button that cannot be pressed does not light";
    EXPECT_LT(tint.a, 1) << "and keeps its faded look";
}

TEST_F(PointerDispatcherTest, APressedButtonUnderTheMouseLooksPressed) {
    glm::vec2 center;
    std::string error;
    ASSERT_TRUE(finger.CenterOf("Button", center, error)) << error;
    engine.PostPointer({PointerEvent::Kind::Hover, center});
    // Hover and press are handled in the same step. Hover alone raises the tint's red above 1, so
    // a value below 1 shows that the pressed look wins.
    engine.PostPointer({PointerEvent::Kind::Down, center});
    engine.Step(1.0f / 60);
    EXPECT_LT(engine.Find("Button")->GetComponent<Picture>()->stateTint.r, 1);
}

/// Back buttons on two canvases, the upper one drawn first in its scene's list but sorted on top.
class BackKeyTest : public PointerDispatcherTest {
protected:
    // Names of the clicked buttons, in the order of the clicks.
    std::vector<std::string> clicked;

    // Replaces the base SetUp without calling it, so the "UI" scene is not loaded here;
    // Click("Field") works because this scene has a field of its own.
    void SetUp() override {
        engine.scenes.Register("Screens", [this](Scene& scene) {
            SceneObject* lower = nullptr;
            for (const auto& [canvasName, order] : {std::pair{"Upper", 10}, std::pair{"Lower", 0}}) {
                SceneObject& root = scene.Create(canvasName);
                // Overwritten on each pass, so after the loop it points to the canvas made last,
                // "Lower", which receives the field.
                lower = &root;
                root.rect = LayoutRect{};
                root.AddComponent<Canvas>().sortOrder = order;
                // Each canvas gets a back button and an ordinary one in the same place, for
                // example "UpperBack" and "UpperOther", so an answer from the wrong one shows up
                // in `clicked`.
                for (const char* name : {"Back", "Other"}) {
                    SceneObject& object = root.CreateChild(std::string(canvasName) + name);
                    object.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {100, 100});
                    object.AddComponent<Picture>();
                    auto& button = object.AddComponent<Button>();
                    // `name` is a const char*, so the std::string is needed to compare contents
                    // instead of addresses.
                    button.back = std::string(name) == "Back";
                    button.onClick.Add([this](SceneObject& owner) { clicked.push_back(owner.name); });
                }
            }
            SceneObject& field = lower->CreateChild("Field");
            field.rect = LayoutRect::At({0.5f, 1}, {0, -100}, {600, 120});
            field.AddComponent<Picture>();
            field.AddComponent<TextInput>();
            scene.Create("EventSystem").AddComponent<PointerDispatcher>();
        });
        engine.Load("Screens");
    }
    void PressBack() {
        engine.PostKey({KeyEvent::Kind::Back, {}});
        engine.Step(1.0f / 60);
    }
};

TEST_F(BackKeyTest, ClicksTheTopmostShownInteractableBackButton) {
    PressBack();
    engine.Find("UpperBack")->GetComponent<Button>()->interactable = false;
    PressBack();
    engine.Find("UpperBack")->GetComponent<Button>()->interactable = true;
    // The upper button is interactable again but its canvas is hidden, so the key must pass it
    // over for that reason alone. The three presses give the upper button, then the lower one
    // twice.
    engine.Find("Upper")->SetActive(false);
    PressBack();
    EXPECT_EQ(clicked, (std::vector<std::string>{"UpperBack", "LowerBack", "LowerBack"}));
}

TEST_F(BackKeyTest, WorksWhileAFieldHasTheFocusAndDoesNothingWithoutABackButton) {
    Click("Field");
    PressBack();
    EXPECT_EQ(clicked, (std::vector<std::string>{"UpperBack"}));
    // With both back buttons hidden the ordinary buttons are still shown, and the key must not
    // fall through to them.
    engine.Find("UpperBack")->SetActive(false);
    engine.Find("LowerBack")->SetActive(false);
    PressBack();
    EXPECT_EQ(clicked.size(), 1u);
}

TEST(TextInputTest, AcceptsOnlyWhatItsFilterAllowsCountingCharactersNotBytes) {
    TextInput input;
    input.maxLength = 4;
    input.accepts = [](char32_t c, char32_t) { return c != U'#'; };
    // The filter drops the '#', leaving four characters, exactly maxLength. In UTF-8 they take
    // seven bytes, so a limit counted in bytes would have cut the text short.
    input.Type("é#çã!");
    EXPECT_EQ(input.text, "éçã!");
    EXPECT_EQ(input.Length(), 4u);
    input.Backspace();
    EXPECT_EQ(input.text, "éçã");
}

}  // namespace
