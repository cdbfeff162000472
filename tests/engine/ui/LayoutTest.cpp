/*
 * Checks how anchored rectangles become screen pixels, which graphic a point hits, and how a
 * vertical layout stacks entries. The fixture loads a scene with one scaled canvas; tests hang
 * children on it and read corners, centres or hits back without running a frame. The last test
 * registers its own scene, because it is about what happens during loading.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"
#include "engine/ui/VerticalLayout.hpp"

using namespace engine;

namespace {

TEST(CanvasScalerTest, FollowsWidthOrHeightByMatch) {
    CanvasScaler scaler;
    // Match 0 follows the width against 2208, match 1 the height against 1242. The last case tells
    // them apart: 1080 / 1242 is about 0.87, while its width would give 2160 / 2208, about 0.98.
    struct Case {
        glm::ivec2 screen;
        float match;
        float factor;
    } cases[] = {{{2208, 1242}, 0, 1}, {{1104, 621}, 0, 0.5f}, {{1920, 1080}, 0, 1920.0f / 2208}, {{2160, 1080}, 1, 1080.0f / 1242}};
    for (const auto& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.factor, 1e-4) << c.screen.x << "x" << c.screen.y;
    }
}

class LayoutTest : public ::testing::Test {
protected:
    Engine engine{EngineServices{}};
    SceneObject* canvas = nullptr;
    void SetUp() override {
        // Half of 2208 × 1242, so an authored unit on the scaled canvas is half a pixel.
        engine.screenSize = {1104, 621};
        engine.scenes.Register("UI", [](Scene& scene) {
            SceneObject& root = scene.Create("Canvas");
            root.rect = LayoutRect{};
            root.AddComponent<Canvas>();
            root.AddComponent<CanvasScaler>();
        });
        engine.Load("UI");
        canvas = engine.Find("Canvas");
    }
};

TEST_F(LayoutTest, AnchorsAndPivotPlaceRectanglesInScreenPixels) {
    SceneObject& corner = canvas->CreateChild("Corner");
    corner.rect = LayoutRect::At({1, 1}, {-100, -50}, {200, 100});  // authored units, canvas at half scale
    const auto corners = WorldCorners(corner);
    EXPECT_NEAR(corners[2].x, 1104 - 50 + 50, 1e-3);  // right edge: (2208 - 100 + 100) / 2
    EXPECT_NEAR(corners[2].y, 621 - 25 + 25, 1e-3);
    EXPECT_NEAR(corners[0].x, 1104 - 100, 1e-3);

    SceneObject& fill = canvas->CreateChild("Fill");
    fill.rect = LayoutRect::Fill();
    // With stretched anchors the delta is added to the parent's size: 2208 - 200 = 2008 and 1242 -
    // 100 = 1142 authored units. The centre stays at 1104 / 2 = 552 pixels.
    fill.rect->sizeDelta = {-200, -100};
    EXPECT_EQ(fill.RectSize(), glm::vec2(2008, 1142));
    EXPECT_NEAR(WorldCenter(fill).x, 552, 1e-3);
}

TEST_F(LayoutTest, SetWorldPositionMovesTheAnchoredPosition) {
    SceneObject& panel = canvas->CreateChild("Panel");
    panel.rect = LayoutRect::At({0.5f, 0.5f}, {300, 0}, {400, 400});
    // The move has to undo the parent's scale as well as the canvas's: here 2 × 0.5 makes one unit
    // of the card's position one pixel.
    panel.transform.localScale = {2, 2, 1};
    SceneObject& card = panel.CreateChild("Card");
    card.rect = LayoutRect::At({0, 0}, {10, 10}, {50, 50});
    const glm::vec3 target{100, 200, 0};
    card.SetWorldPosition(target);
    EXPECT_NEAR(card.WorldPosition().x, 100, 1e-3);
    EXPECT_NEAR(card.WorldPosition().y, 200, 1e-3);
}

TEST_F(LayoutTest, HitTestFindsTheTopmostCatchingGraphic) {
    SceneObject& below = canvas->CreateChild("Below");
    below.rect = LayoutRect::Fill();
    below.AddComponent<Picture>();
    SceneObject& label = canvas->CreateChild("Label");
    label.rect = LayoutRect::Fill();
    label.AddComponent<TextLabel>();  // labels let the pointer through
    EXPECT_EQ(HitTest(engine, {500, 300}), &below);
    SceneObject& cover = canvas->CreateChild("Cover");
    cover.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {100, 100});
    cover.AddComponent<Picture>();
    // Near the canvas centre, where both pictures lie: the later sibling wins.
    EXPECT_EQ(HitTest(engine, {552, 310}), &cover);
    cover.SetActive(false);
    EXPECT_EQ(HitTest(engine, {552, 310}), &below);
}

TEST_F(LayoutTest, WhatAMaskClipsAwayCannotBePressed) {
    SceneObject& below = canvas->CreateChild("Below");
    below.rect = LayoutRect::Fill();
    below.AddComponent<Picture>();
    SceneObject& window = canvas->CreateChild("Window");
    window.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400});
    window.AddComponent<Mask>();
    SceneObject& entry = window.CreateChild("Entry");
    entry.rect = LayoutRect::At({0.5f, 0}, {0, -300}, {400, 100});  // scrolled out below the window
    entry.AddComponent<Picture>();
    // 150 pixels under the window's bottom edge (300 units at half scale), yet still on the screen
    // and over Below.
    const glm::vec2 entryCenter = WorldCenter(entry);
    EXPECT_EQ(HitTest(engine, entryCenter), &below);
    // 200 units above the bottom of a window 400 high is its middle, inside the mask.
    entry.rect->anchoredPosition.y = 200;
    EXPECT_EQ(HitTest(engine, WorldCenter(entry)), &entry);
}

TEST_F(LayoutTest, AVerticalLayoutPlacesEntriesMadeDuringCreationBeforeTheFirstStep) {
    struct Filler : ComponentOf<Filler> {
        Ref<SceneObject> list;
        // Uses the list, which is assigned only after AddComponent has returned; so this has to
        // run later than that, but still within Load, as no step follows.
        void OnCreate() override {
            for (int i = 0; i < 3; ++i) list->CreateChild("Entry" + std::to_string(i)).rect->sizeDelta.y = 100;
        }
    };
    engine.scenes.Register("List", [](Scene& scene) {
        SceneObject& root = scene.Create("Canvas");
        root.rect = LayoutRect{};
        root.AddComponent<Canvas>();
        SceneObject& list = root.CreateChild("List");
        list.rect = LayoutRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
        list.AddComponent<VerticalLayout>().spacing = 10;
        scene.Create("Filler").AddComponent<Filler>().list = &list;
    });
    engine.Load("List");
    SceneObject& list = *engine.FindPath("Canvas/List");
    // Two entries and two gaps lie above the third: 2 × (100 + 10) = 220, downward. The height is
    // 3 × 100 + 2 × 10 = 320, though the list was authored with none.
    EXPECT_EQ(list.FindChild("Entry2")->rect->anchoredPosition.y, -220);
    EXPECT_EQ(list.RectSize().y, 320);
}

}  // namespace
