#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/PointerSimulator.hpp"
#include "engine/ui/TextInput.hpp"

using namespace engine;

namespace {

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
            piece.rect = LayoutRect::At({0, 0}, {150, 150}, {200, 200});
            piece.AddComponent<Picture>();
            piece.AddComponent<DragProbe>();
            scene.Create("EventSystem").AddComponent<PointerDispatcher>();
        });
        engine.Load("UI");
    }
    void Click(const std::string& path) {
        std::string error;
        ASSERT_TRUE(finger.Click(path, error)) << error;
        engine.Step(1.0f / 60);
    }
};

TEST_F(PointerDispatcherTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    Click("Button");
    EXPECT_EQ(clicks, 1);
    engine.Find("Button")->GetComponent<Button>()->interactable = false;
    Click("Button");
    EXPECT_EQ(clicks, 1);
    engine.Find("Button")->GetComponent<Button>()->interactable = true;
    finger.DragTo({1104, 621}, {200, 1000});  // pressed on it, released elsewhere
    engine.Step(1.0f / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatcherTest, NothingReactsWhileTheDispatcherIsInactive) {
    engine.Find("EventSystem")->SetActive(false);
    Click("Button");
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerDispatcherTest, AClickFocusesTheFieldAndKeysGoThere) {
    Click("Field");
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
    finger.DragTo({150, 150}, {600, 500});
    engine.Step(1.0f / 60);
    const auto* probe = engine.Find("Piece")->GetComponent<DragProbe>();
    EXPECT_EQ(probe->starts, 1);
    EXPECT_GT(probe->moves, 1);
    EXPECT_EQ(probe->ends, 1);
}

TEST(TextInputTest, AcceptsOnlyWhatItsFilterAllowsCountingCharactersNotBytes) {
    TextInput input;
    input.maxLength = 4;
    input.accepts = [](char32_t c, char32_t) { return c != U'#'; };
    input.Type("é#çã!");
    EXPECT_EQ(input.text, "éçã!");
    EXPECT_EQ(input.Length(), 4u);
    input.Backspace();
    EXPECT_EQ(input.text, "éçã");
}

}  // namespace
