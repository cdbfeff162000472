/*
 * Checks the report of labels whose text does not fit their box. A scene is filled with labels
 * that fit, wrap too far, shrink to fit, are too wide or are disabled, and after one step the
 * report must name just the two that overflow.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"

using namespace engine;

namespace {

TextLabel& Label(SceneObject& canvas, const char* name, glm::vec2 size, const std::string& text, bool fit) {
    SceneObject& object = canvas.CreateChild(name);
    object.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, size);
    auto& label = object.AddComponent<TextLabel>();
    label.text = text;
    label.fontSize = 72;
    label.fit = fit;
    // A fitted label is held to one line, so it has to shrink; the others have no line limit and
    // wrap freely.
    label.maxLines = fit ? 1 : 0;
    return label;
}

TEST(OverflowingTextsTest, NamesTextsTallerOrWiderThanTheirBoxButNotFittedOrHiddenOnes) {
    Engine engine{EngineServices{}};
    // At this size the canvas scale is 1, so boxes and font sizes are already in pixels.
    engine.screenSize = {2208, 1242};
    engine.scenes.Register("Texts", [](Scene& scene) {
        SceneObject& canvas = scene.Create("Canvas");
        canvas.rect = LayoutRect{};
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        Label(canvas, "Short", {700, 140}, "Ana", false);
        Label(canvas, "Wraps", {700, 140}, "Maria Eduarda Santos", false);
        Label(canvas, "Fitted", {700, 140}, "Maria Eduarda Santos", true);
        // A single character cannot be wrapped, so this one overflows sideways instead of
        // downwards.
        Label(canvas, "WideEmoji", {40, 140}, "🙂", false);
        // Only the component is disabled, while its object stays active; the same text is reported
        // under Wraps.
        Label(canvas, "Hidden", {700, 140}, "Maria Eduarda Santos", false).enabled = false;
    });
    engine.Load("Texts");
    engine.Step(0);
    std::vector<std::string> names;
    for (const TextOverflow& overflow : OverflowingTexts(engine)) {
        names.push_back(overflow.object->name);
        if (overflow.object->name == "Wraps") {
            EXPECT_EQ(overflow.linesNeeded, 2);
            EXPECT_EQ(overflow.linesRoom, 1);
        } else {
            // Meant for the emoji. A label reported by mistake would also show in the list of
            // names at the end.
            EXPECT_GT(overflow.widthNeeded, overflow.widthRoom);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Wraps", "WideEmoji"}));
}

}  // namespace
