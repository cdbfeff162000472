/*
 * Checks a masked list that scrolls by the mouse wheel and the bar that shows its position. A test
 * first calls Open with a number of entries, then posts wheel events and reads back the content's
 * offset and the bar's corners. The layout gives the content its height, and from that and the
 * area's height follow the bar's length, its place and whether it is shown.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/UiSpace.hpp"
#include "engine/ui/VerticalLayout.hpp"

using namespace engine;

namespace {

/// An area 400 × 400 (x 100..500, y 300..700) holding `entries` entries 100 high, with a bar; an empty
/// space beside it.
class ScrollAreaTest : public ::testing::Test {
protected:
    Engine engine{EngineServices{}};

    // Has to come first in each test, as nothing is loaded before. The step after loading lets the
    // components update once before anything is read.
    void Open(int entries) {
        engine.screenSize = {1000, 1000};
        engine.scenes.Register("List", [entries](Scene& scene) {
            SceneObject& root = scene.Create("Canvas");
            root.rect = LayoutRect{};
            root.AddComponent<Canvas>();
            SceneObject& area = root.CreateChild("Area");
            area.rect = LayoutRect::At({0.5f, 0.5f}, {-200, 0}, {400, 400});
            area.AddComponent<Picture>();
            area.AddComponent<Mask>();
            SceneObject& content = area.CreateChild("Content");
            // Hung from the area's top edge by its own top, so its anchored y is the distance
            // scrolled: 0 at the start, growing as the content moves up.
            content.rect = LayoutRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
            content.AddComponent<VerticalLayout>().spacing = 0;
            for (int i = 0; i < entries; ++i) content.CreateChild("Entry" + std::to_string(i)).rect->sizeDelta.y = 100;
            SceneObject& bar = area.CreateChild("Bar");
            bar.rect = LayoutRect{{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {10, 0}};
            // The bar lies over the area's right edge and must not catch the pointer there.
            bar.AddComponent<Picture>().raycastTarget = false;
            auto& scroll = area.AddComponent<ScrollArea>();
            scroll.content = &content;
            scroll.bar = &bar;
            scroll.wheelStep = 150;
            scene.Create("EventSystem").AddComponent<PointerDispatcher>();
        });
        engine.Load("List");
        engine.Step(1.0f / 60);
    }
    SceneObject& Bar() { return *engine.FindPath("Canvas/Area/Bar"); }
    float Scrolled() { return engine.FindPath("Canvas/Area/Content")->rect->anchoredPosition.y; }
    /// The bar's top and bottom in screen pixels (y up).
    std::pair<float, float> BarEnds() {
        const auto corners = WorldCorners(Bar());
        return {corners[2].y, corners[0].y};
    }
    // Negative notches scroll down the list. The default point is the centre of the area.
    void Wheel(float notches, glm::vec2 at = {300, 500}) {
        engine.PostPointer({PointerEvent::Kind::Wheel, at, notches});
        engine.Step(1.0f / 60);
    }
};

TEST_F(ScrollAreaTest, TheBarIsHiddenWhileEverythingFits) {
    // Four entries of 100 fill the 400 exactly, the limit at which nothing is left to scroll.
    Open(4);
    EXPECT_FALSE(Bar().ActiveSelf());
    Wheel(-1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollAreaTest, TheBarShowsTheSeenShareAndFollowsTheWheel) {
    Open(8);  // 800 high: half is seen
    ASSERT_TRUE(Bar().ActiveSelf());
    const auto [top, bottom] = BarEnds();
    EXPECT_NEAR(top, 700, 0.5f) << "at the area's top";
    EXPECT_NEAR(bottom, 500, 0.5f) << "half the area long";
    Wheel(-1);  // toward the user: what lies below
    EXPECT_EQ(Scrolled(), 150);
    // The bar has 400 - 200 = 200 pixels to travel while the content has 800 - 400 = 400 to
    // scroll, so 150 scrolled moves it down 75, to 625.
    EXPECT_NEAR(BarEnds().first, 700 - 200 * 150.f / 400, 0.5f);
    // 150 + 5 × 150 would be 900, so the offset is held at 400.
    Wheel(-5);
    EXPECT_EQ(Scrolled(), 400) << "the content's bottom stops at the area's bottom";
    EXPECT_NEAR(BarEnds().second, 300, 0.5f) << "at the area's bottom";
    Wheel(1, {800, 500});
    EXPECT_EQ(Scrolled(), 400) << "the wheel outside the area scrolls nothing";
    Wheel(10);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollAreaTest, TheContentStaysInPlaceWhenItShrinks) {
    Open(8);
    Wheel(-5);
    // Inactive entries take no room, so the content shrinks from 800 to 400 while scrolled to 400;
    // the old offset would show an empty area.
    for (int i = 4; i < 8; ++i) engine.FindPath("Canvas/Area/Content/Entry" + std::to_string(i))->SetActive(false);
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Bar().ActiveSelf());
}

}  // namespace
