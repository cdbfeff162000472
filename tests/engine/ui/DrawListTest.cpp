#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/Graphic.hpp"

using namespace engine;

namespace {

/// Two canvases: a menu below with one picture, and over it a canvas whose cover is configured by the
/// case. What the cover hides entirely is not drawn at all.
class DrawListTest : public ::testing::Test {
protected:
    Engine engine{EngineServices{}};
    Picture* cover = nullptr;
    SceneObject* coverObject = nullptr;

    void SetUp() override {
        engine.screenSize = {1104, 621};
        engine.scenes.Register("Menu", [](Scene& scene) { Canvas(scene, "Menu", 0).CreateChild("Tile"); });
        engine.scenes.Register("Board", [](Scene& scene) { Canvas(scene, "Board", 50).CreateChild("Cover"); });
        engine.Load("Menu");
        engine.Step(0);
        SceneObject& tile = *engine.FindPath("Menu/Tile");
        tile.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 200});
        tile.AddComponent<Picture>();
        engine.LoadOnTop("Board");
        engine.Step(0);
        coverObject = engine.FindPath("Board/Cover");
        coverObject->rect = LayoutRect::Fill();
        cover = &coverObject->AddComponent<Picture>();
    }
    static SceneObject& Canvas(Scene& scene, const char* name, int order) {
        SceneObject& root = scene.Create(name);
        root.rect = LayoutRect{};
        root.AddComponent<engine::Canvas>().sortOrder = order;
        root.AddComponent<CanvasScaler>();
        return root;
    }
    std::size_t Drawn() {
        DrawList list;
        BuildDrawList(engine, list);
        return list.items.size();
    }
};

TEST_F(DrawListTest, AnOpaqueScreenCoverHidesWhatIsBelowIt) {
    EXPECT_EQ(Drawn(), 1u);  // the cover alone
    // At 1920 pixels wide a canvas unit is no whole number of pixels, and the corners land a hair off.
    engine.screenSize = {1920, 1080};
    engine.Step(0);
    EXPECT_EQ(Drawn(), 1u);
}

TEST_F(DrawListTest, WhatShowsThroughOrBesideTheCoverIsStillDrawn) {
    struct Case {
        const char* name;
        void (*change)(Picture&, SceneObject&);
    } cases[] = {
        {"translucent", [](Picture& p, SceneObject&) { p.color.a = 0.5f; }},
        {"gradient to translucent", [](Picture& p, SceneObject&) { p.gradient = true, p.colorBottom = {1, 1, 1, 0.5f}; }},
        {"rounded", [](Picture& p, SceneObject&) { p.shape = Shape::RoundRect, p.radius = 20; }},
        {"smaller than the screen", [](Picture&, SceneObject& o) { o.rect->sizeDelta = {-20, 0}; }},
        {"turned", [](Picture&, SceneObject& o) { o.transform.SetLocalEuler({0, 0, 5}); }},
        {"half filled", [](Picture& p, SceneObject&) { p.fillAmount = 0.5f; }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.change(*cover, *coverObject);
        EXPECT_EQ(Drawn(), 2u) << c.name;
    }
}

}  // namespace
