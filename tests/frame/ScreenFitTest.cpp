/*
 * Checks how the interface adapts to the window: whether the canvas follows the width or the
 * height, how layout rectangles are scaled by the screen width, and which widgets are reported as
 * cut off at an edge. The tests that build a scene set screenSize before loading it, and all but
 * the copy test run one step before they measure. The expected sizes are worked out against a
 * layout of 2208 by 1242 units.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSpace.hpp"
#include "engine/ui/VerticalLayout.hpp"
#include "frame/Widgets.hpp"
#include "frame/ajustaCanvas.hpp"
#include "frame/escalaParaTela.hpp"
#include "tests/support/Harness.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

// The switch sits exactly at a ratio of 2: 2159 by 1080 still matches the width (0), while 2160 by
// 1080 matches the height (1). A 0 by 0 screen gives 0, although 0 is also twice 0.
TEST(AjustaCanvasTest, ScreensTwiceAsWideAsTallFollowTheHeight) {
    struct Case {
        glm::ivec2 screen;
        float match;
    } cases[] = {{{1920, 1080}, 0}, {{2208, 1242}, 0}, {{1024, 768}, 0}, {{2159, 1080}, 0},
                 {{2160, 1080}, 1}, {{2340, 1080}, 1}, {{1080, 2340}, 0}, {{0, 0}, 0}};
    for (const auto& c : cases) EXPECT_EQ(ajustaCanvas::MatchFor(c.screen), c.match) << c.screen.x << "x" << c.screen.y;
}

TEST(AjustaCanvasTest, TheCanvasFitsOnCreationAndAgainWhenTheWindowChanges) {
    Harness h;
    h.Engine().screenSize = {2160, 1080};
    h.Load("Games");
    h.Steps(1);
    SceneObject& canvas = *h.Engine().FindPath("Canvas");
    EXPECT_EQ(canvas.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 1);
    // Matching the height fixes it at 1242 units. The scale is then 1080 / 1242, about 0.87, and
    // 2160 pixels become about 2484 units of width.
    EXPECT_NEAR(canvas.RectSize().y, 1242, 0.5f);

    h.Engine().screenSize = {1920, 1080};
    h.Steps(1);
    // 1920 by 1080 has the same shape as 2208 by 1242, so either match would give a width of 2208.
    // This flag is what shows that the choice was made again without a reload.
    EXPECT_EQ(canvas.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 0);
    EXPECT_NEAR(canvas.RectSize().x, 2208, 0.5f);
}

class EscalaParaTelaTest : public ::testing::TestWithParam<int> {};

TEST_P(EscalaParaTelaTest, ScalesActiveRectanglesAndTheirFontSizesByTheScreenWidth) {
    const int width = GetParam();
    // The factors are 1 and 0.5, which a float holds exactly, so the results can be compared with
    // EXPECT_EQ. At 0.5 the panel's 400 by 200 becomes 200 by 100.
    const float factor = width / 2208.0f;
    Harness h;
    // The height stays at 621 for both widths, so a factor taken from it would give 0.5 where 1 is
    // expected.
    h.Engine().screenSize = {width, 621};
    h.Engine().scenes.Register("Pixels", [](engine::Scene& scene) {
        auto canvas = Widgets::PixelCanvasObject("Overlay");
        SceneObject& panel = canvas->CreateChild("Panel");
        panel.rect = LayoutRect::At({0.5f, 0.5f}, {100, -40}, {400, 200});
        SceneObject& inner = panel.CreateChild("Inner");
        // A child of a scaled panel is scaled once by its own numbers: at 0.5 its width goes from
        // 60 to 30, not to 15.
        inner.rect = LayoutRect::At({0, 0}, {20, 30}, {60, 80});
        inner.AddComponent<engine::TextLabel>().fontSize = 60;
        SceneObject& hidden = canvas->CreateChild("Hidden");
        hidden.rect = LayoutRect::At({0.5f, 0.5f}, {100, 100}, {50, 50});
        hidden.SetActive(false);
        scene.Add(std::move(canvas));
    });
    h.Load("Pixels");
    h.Steps(1);
    EXPECT_EQ(h.Get("Panel").rect->anchoredPosition, glm::vec2(100, -40) * factor);
    EXPECT_EQ(h.Get("Panel").rect->sizeDelta, glm::vec2(400, 200) * factor);
    EXPECT_EQ(h.Get("Inner").rect->anchoredPosition, glm::vec2(20, 30) * factor);
    EXPECT_EQ(h.Get("Inner").rect->sizeDelta, glm::vec2(60, 80) * factor);
    EXPECT_EQ(h.Get("Inner").GetComponent<engine::TextLabel>()->fontSize, 60 * factor);
    EXPECT_EQ(h.Engine().FindPath("Overlay/Hidden")->rect->sizeDelta, glm::vec2(50, 50));
    // The canvas itself still covers the screen, in pixels.
    EXPECT_EQ(h.Get("Overlay").RectSize(), glm::vec2(width, 621));
}

INSTANTIATE_TEST_SUITE_P(Widths, EscalaParaTelaTest, ::testing::Values(2208, 1104));

// A plain TEST can share this name, because the parameterized suite is registered as
// Widths/EscalaParaTelaTest.
TEST(EscalaParaTelaTest, ACopyOfAFittedObjectIsNotFittedAgain) {
    Harness h;
    h.Engine().screenSize = {1104, 621};
    h.Load("Games");
    SceneObject& original = h.Engine().ActiveScene()->Create("Fitted");
    original.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400});
    // Fitting at 1104 turns 400 into 200. The copy takes over that 200, and a second fitting would
    // make it 100.
    original.AddComponent<escalaParaTela>().escalaTela();
    SceneObject& copy = h.Engine().Instantiate(original);
    EXPECT_EQ(copy.rect->sizeDelta, glm::vec2(200, 200));
}

TEST(CutOffAtScreenEdgeTest, NamesButtonsAndTextsPastTheEdgeButNotWhatAMaskHides) {
    Harness h;
    h.Engine().screenSize = {2208, 1242};
    h.Engine().scenes.Register("Edges", [](engine::Scene& scene) {
        SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas");
        Widgets::MakeButton(canvas, "Inside", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {300, 150}), "In");
        // A button counts even with an empty caption, whereas the empty label below does not.
        Widgets::MakeButton(canvas, "PastRight", LayoutRect::At({1, 0.5f}, {0, 0}, {300, 150}), "");
        Widgets::Label(canvas, "PastTop", LayoutRect::At({0.5f, 1}, {0, 0}, {300, 150}), "Hello");
        Widgets::Label(canvas, "EmptyPastTop", LayoutRect::At({0.5f, 1}, {0, 0}, {300, 150}), "");
        Widgets::Emoji(canvas, "DecorationPastLeft", LayoutRect::At({0, 0.5f}, {0, 0}, {300, 300}), "🌴");
        SceneObject& list = canvas.CreateChild("List");
        list.rect = LayoutRect::At({0.5f, 0}, {0, 100}, {400, 200});
        list.AddComponent<engine::Mask>();
        // Far below the list's rectangle, but the mask on the list hides it, so it is not
        // reported.
        Widgets::MakeButton(list, "ScrolledAway", LayoutRect::At({0.5f, 0}, {0, -400}, {300, 150}), "Hidden");
    });
    h.Load("Edges");
    h.Steps(1);
    std::vector<std::string> names;
    for (const SceneObject* object : engine::CutOffAtScreenEdge(h.Engine())) names.push_back(object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"PastRight", "PastTop"}));
}

}  // namespace
