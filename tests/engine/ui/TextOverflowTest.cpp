/*
 * Builds small scenes in code and checks two audits of a loaded interface: one lists the labels
 * whose text needs more room than their rectangle gives, the other the controls and labels that
 * come out too small in pixels. Each test registers a scene, loads it, steps the engine once and
 * compares the reported names with an exact list. Objects that must stay unreported stand beside
 * those that must be named, so an audit that reports too much fails just like one that misses
 * something.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"

using namespace engine;

namespace {

// Returns the label so that a caller can change one property of it afterwards, such as `enabled`
// or `fontSize`. A fitted label is held to one line; the 0 given to the others sets no such limit,
// as "Wraps" needs two lines.
TextLabel& Label(SceneObject& canvas, const char* name, glm::vec2 size, const std::string& text, bool fit) {
    SceneObject& object = canvas.CreateChild(name);
    object.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, size);
    auto& label = object.AddComponent<TextLabel>();
    label.text = text;
    label.fontSize = 72;
    label.fit = fit;
    label.maxLines = fit ? 1 : 0;
    return label;
}

TEST(OverflowingTextsTest, NamesTextsTallerOrWiderThanTheirBoxButNotFittedOrHiddenOnes) {
    Engine engine{EngineServices{}};
    engine.screenSize = {2208, 1242};
    engine.scenes.Register("Texts", [](Scene& scene) {
        SceneObject& canvas = scene.Create("Canvas");
        canvas.rect = LayoutRect{};
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        Label(canvas, "Short", {700, 140}, "Ana", false);
        Label(canvas, "Wraps", {700, 140}, "Maria Eduarda Santos", false);
        // Same box and text as "Wraps", so only `fit` can keep it off the list; "Hidden" does the
        // same for `enabled`.
        Label(canvas, "Fitted", {700, 140}, "Maria Eduarda Santos", true);
        // A single character cannot be broken over lines, so a box of 40 units with a font size of
        // 72 overflows in width, not in height.
        Label(canvas, "WideEmoji", {40, 140}, "🙂", false);
        Label(canvas, "Hidden", {700, 140}, "Maria Eduarda Santos", false).enabled = false;
    });
    engine.Load("Texts");
    engine.Step(0);
    std::vector<std::string> names;
    for (const TextOverflow& overflow : OverflowingTexts(engine)) {
        names.push_back(overflow.object->name);
        // The two overflows are of different kinds. "Wraps" is too tall: two lines of size 72 come
        // to 144 units, over the 140 of its box, so one line has room. "WideEmoji" is too wide.
        if (overflow.object->name == "Wraps") {
            EXPECT_EQ(overflow.linesNeeded, 2);
            EXPECT_EQ(overflow.linesRoom, 1);
        } else {
            EXPECT_GT(overflow.widthNeeded, overflow.widthRoom);
        }
    }
    // Compared without sorting, so the order of creation is part of what is checked.
    EXPECT_EQ(names, (std::vector<std::string>{"Wraps", "WideEmoji"}));
}

/// Resizes its object (a pop in) while `resizing` is set.
class Popping : public ComponentOf<Popping> {
public:
    bool resizing = true;
    bool Resizing() const override { return resizing; }
};

TEST(TooSmallOnScreenTest, NamesSmallControlsAndTextsButNotHiddenVanishedOrResizingOnes) {
    Engine engine{EngineServices{}};
    engine.screenSize = {2208, 1242};  // a canvas unit a pixel
    engine.scenes.Register("Controls", [](Scene& scene) {
        SceneObject& canvas = scene.Create("Canvas");
        canvas.rect = LayoutRect{};
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        const auto control = [&canvas](const char* name, glm::vec2 size) -> SceneObject& {
            SceneObject& object = canvas.CreateChild(name);
            object.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, size);
            object.AddComponent<Picture>();
            object.AddComponent<Button>();
            return object;
        };
        control("Wide", {400, 150});  // its shorter side counts
        control("Big", {160, 160});
        control("Hidden", {40, 40}).SetActive(false);
        // With a scale of zero it covers no pixels at all, which must count as vanished and not as
        // too small.
        control("Gone", {40, 40}).transform.localScale = {0, 0, 1};
        control("Popping", {40, 40}).AddComponent<Popping>();
        // Has the size and the component of "Popping", which shows that the answer of Resizing()
        // decides, not the mere presence of the component.
        control("Still", {40, 40}).AddComponent<Popping>().resizing = false;
        Label(canvas, "Small", {700, 140}, "Ana", false).fontSize = 30;
        Label(canvas, "Read", {700, 140}, "Ana", false).fontSize = 40;
    });
    engine.Load("Controls");
    engine.Step(0);
    std::vector<std::string> names;
    // Controls are held to 156 pixels and texts to 39. "Wide" fails by its side of 150 while "Big"
    // passes with 160; "Small" fails with 30 while "Read" passes with 40.
    for (const TooSmall& small : TooSmallOnScreen(engine, 156, 39)) {
        names.push_back(small.object->name);
        EXPECT_EQ(small.text, small.object->name == "Small");
        const float expected = small.object->name == "Small" ? 30 : small.object->name == "Wide" ? 150 : 40;
        EXPECT_NEAR(small.pixels, expected, 1) << small.object->name;
    }
    // Sorted first, so this test leaves the order of the report open.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Small", "Still", "Wide"}));
}

}  // namespace
