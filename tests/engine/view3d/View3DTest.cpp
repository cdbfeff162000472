/*
 * Checks the simple 3D view inside a canvas: a camera projects ground strips and upright emoji
 * pictures into flat draw items. The fixture loads one scene, and its tests place the camera, add
 * billboards or strips, and then inspect the items or projected points. Screen positions here have
 * y growing downward, so the horizon has a smaller y than the ground before it. Expected values
 * come from plain geometry, such as a point at eye level landing at mid-height for a level camera,
 * or are compared with what the view itself projects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/view3d/BillboardItems.hpp"
#include "engine/view3d/View3D.hpp"

using namespace engine;

namespace {

constexpr glm::ivec2 kScreen{1000, 600};
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

/// A world scene: a canvas whose WorldView fills the screen, a camera, a ground and the billboards the
/// case adds; a button picture drawn after the view.
class View3DTest : public ::testing::Test {
protected:
    Engine engine{EngineServices{}};
    // These three point into the loaded scene and are looked up again for each test, as each gets
    // its own engine.
    WorldView* view = nullptr;
    SceneObject* camera = nullptr;
    Ground3D* ground = nullptr;

    void SetUp() override {
        engine.screenSize = kScreen;
        engine.scenes.Register("World", [](Scene& scene) {
            scene.Create("Camera").AddComponent<Camera3D>();
            scene.Create("Ground").AddComponent<Ground3D>();
            SceneObject& canvas = scene.Create("Canvas");
            canvas.rect = LayoutRect{};
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<CanvasScaler>();
            SceneObject& shown = canvas.CreateChild("View");
            shown.rect = LayoutRect::Fill();
            shown.AddComponent<WorldView>();
            SceneObject& button = canvas.CreateChild("Button");
            button.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {100, 100});
            button.AddComponent<Picture>();
        });
        engine.Load("World");
        engine.Step(0);
        camera = engine.FindPath("Camera");
        ground = engine.FindPath("Ground")->GetComponent<Ground3D>();
        view = engine.FindPath("Canvas/View")->GetComponent<WorldView>();
        // Without a camera the view draws nothing and projects no point, so it is set before any
        // test body runs.
        view->camera = camera;
    }

    // Angles are in degrees: a positive x looks down, a positive y turns right.
    void Place(glm::vec3 position, glm::vec3 euler = {0, 0, 0}) {
        camera->transform.localPosition = position;
        camera->transform.SetLocalEuler(euler);
    }
    // The position is where the foot stands when nothing lifts it, and the size is in metres
    // before the object's scale. The emoji doubles as the object's name.
    Billboard& Add(const std::string& emoji, glm::vec3 at, glm::vec2 size = {1, 1}) {
        SceneObject& object = engine.ActiveScene()->Create(emoji);
        object.transform.localPosition = at;
        Billboard& billboard = object.AddComponent<Billboard>();
        billboard.emoji = emoji;
        billboard.size = size;
        return billboard;
    }
    std::vector<DrawItem> Items() const {
        std::vector<DrawItem> items;
        view->AppendItems(items, kScreen.y);
        return items;
    }
    std::vector<std::string> EmojiDrawn() const {
        std::vector<std::string> emoji;
        // Shadows, ground and sky are in the same list and are left out here; the order kept is
        // the drawing order.
        for (const DrawItem& item : Items())
            if (item.kind == DrawItem::Kind::Emoji) emoji.push_back(item.text);
        return emoji;
    }
    // Needs the camera to be set, as the result of View is used unchecked.
    float Horizon() const { return view->View(kScreen.y)->HorizonY(); }
};

// For convex polygons in either winding: the point must lie on the same side of every edge. With
// corners (0,0), (10,0), (10,10), (0,10), the point (15,5) gives 50 for the first edge and -50 for
// the second, so it is outside. A cross product of 0 is skipped, which lets points on an edge
// count as inside.
bool Inside(const std::vector<glm::vec2>& polygon, glm::vec2 p) {
    int sign = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0) continue;
        if (sign == 0) sign = cross > 0 ? 1 : -1;
        if ((cross > 0 ? 1 : -1) != sign) return false;
    }
    return true;
}

/// The colour of the last ground polygon drawn over screen point `p`, if any.
std::optional<Color> GroundColourAt(const std::vector<DrawItem>& items, glm::vec2 p) {
    std::optional<Color> colour;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Polygon && Inside(item.points, p)) colour = item.color;
    return colour;
}

TEST_F(View3DTest, ProjectsAsTheCameraIsTurned) {
    enum class Lands { Centre, Right, Left, Nowhere };
    struct Case {
        const char* name;
        glm::vec3 euler;
        glm::vec3 point;
        Lands lands;
    } cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 2, 10}, Lands::Centre},
        {"to the right", {0, 0, 0}, {3, 2, 10}, Lands::Right},
        {"to the left", {0, 0, 0}, {-3, 2, 10}, Lands::Left},
        {"behind", {0, 0, 0}, {0, 2, -10}, Lands::Nowhere},
        {"turned right, +x is ahead", {0, 90, 0}, {10, 2, 0}, Lands::Centre},
        {"turned right, +z is left", {0, 90, 0}, {1, 2, 10}, Lands::Left},
        {"turned round, +z is behind", {0, 180, 0}, {0, 2, 10}, Lands::Nowhere},
        {"looking down at the ground ahead", {45, 0, 0}, {0, 0, 2}, Lands::Centre},
    };
    for (const Case& c : cases) {
        // The points tested from a level camera are at its own height of 2, so they land at
        // mid-height. The one on the ground is 2 down and 2 ahead, just the 45 degrees the camera
        // is pitched.
        Place({0, 2, 0}, c.euler);
        const std::optional<glm::vec2> at = view->ToScreen(c.point);
        // Has to be settled before the position is read, as there is none. A point that is merely
        // off to the side still has one, even far beyond the screen's edge.
        if (c.lands == Lands::Nowhere) {
            EXPECT_FALSE(at) << c.name;
            continue;
        }
        ASSERT_TRUE(at) << c.name;
        EXPECT_NEAR(at->y, kScreen.y / 2.f, 0.5f) << c.name;
        const float fromCentre = at->x - kScreen.x / 2.f;
        switch (c.lands) {
        case Lands::Centre: EXPECT_NEAR(fromCentre, 0, 0.5f) << c.name; break;
        case Lands::Right: EXPECT_GT(fromCentre, 10) << c.name; break;
        case Lands::Left: EXPECT_LT(fromCentre, -10) << c.name; break;
        case Lands::Nowhere: break;
        }
    }
}

TEST_F(View3DTest, FartherGroundLiesCloserToTheHorizon) {
    Place({0, 3, 0}, {10, 0, 0});
    // Larger than any real position, so that the first point passes the comparison.
    float above = 1e9f;
    for (const float z : {2.f, 5.f, 20.f, 80.f, 250.f}) {
        const float y = view->ToScreen({0, 0, z})->y;
        EXPECT_LT(y, above) << z;
        EXPECT_GT(y, Horizon()) << z;
        above = y;
    }
    // A far point at the camera's own height lies on the horizon. With a focal length of about 643
    // pixels and 10 degrees of pitch that is 300 - 113, about 187.
    EXPECT_NEAR(Horizon(), view->ToScreen({0, 3, 1e5f})->y, 0.5f);  // pitched down: above the centre
    EXPECT_LT(Horizon(), kScreen.y / 2.f);
}

TEST_F(View3DTest, BillboardsAreDrawnBackToFrontAndWhatIsBehindIsLeftOut) {
    Place({0, 2, 0});
    Add("🐚", {1, 0, 5});
    Add("🌴", {-2, 0, 30});
    Add("🪨", {0, 0, -3});  // behind
    Add("🛖", {3, 0, 15});
    // About 643 × 0.01 / 20 = 0.3 pixels high.
    Add("🦀", {0, 0, 20}, {0.01f, 0.01f});  // under a pixel
    Add("⛱️", {0, 0, 400});                  // beyond the far plane
    // By distance 30, 15 and 5, though they were added in another order.
    EXPECT_EQ(EmojiDrawn(), (std::vector<std::string>{"🌴", "🛖", "🐚"}));
    // Each after its own shadow, which lies on the ground under its foot.
    const std::vector<DrawItem> items = Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == DrawItem::Kind::Emoji) {
            // Guards the look at the item before, whose index would wrap round at 0.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(items[i - 1].shape, Shape::SoftEllipse);
            const float shadowMiddle = (items[i - 1].corners[0].y + items[i - 1].corners[2].y) / 2;
            EXPECT_NEAR(shadowMiddle, items[i].corners[2].y, 2.f) << items[i].text;
        }
}

TEST_F(View3DTest, ABillboardLiftedTiltedAndMirroredIsDrawnSo) {
    Place({0, 2, 0});
    Billboard& palm = Add("🌴", {0, 0, 10}, {2, 4});
    // The scale multiplies the size: 2 × 4 metres become 3 × 6.
    palm.Object().transform.localScale = {1.5f, 1.5f, 1};
    const glm::vec4 upright = *view->ScreenRect(palm);
    // Half the screen's height over the tangent of half the 50 degree field of view, about 643
    // pixels. Six metres at a distance of ten are then about 386 pixels high.
    const float focal = kScreen.y / 2.f / std::tan(glm::radians(25.f));
    EXPECT_NEAR(upright.w, focal * 6 / 10, focal * 6 / 10 * 0.035f);  // 4 m × 1.5 at 10 m, on the ladder
    EXPECT_NEAR(upright.z / upright.w, 0.5f, 0.01f);
    EXPECT_NEAR(upright.y + upright.w, view->ToScreen({0, 0, 10})->y, 0.5f);  // standing on its foot
    EXPECT_NEAR(upright.x + upright.z / 2, kScreen.x / 2.f, 0.5f);

    palm.lift = 1;
    // Lifting moves the foot a metre up but leaves the height alone, so the upright height still
    // serves to find it.
    EXPECT_NEAR(view->ScreenRect(palm)->y + upright.w, view->ToScreen({0, 1, 10})->y, 0.5f);
    palm.lift = 0;
    palm.tilt = 10;
    palm.mirrored = true;
    const std::vector<DrawItem> items = Items();
    // The only billboard comes last, after the ground and its own shadow. The button belongs to
    // the canvas and is not among the view's own items.
    const DrawItem& drawn = items.back();
    ASSERT_EQ(drawn.kind, DrawItem::Kind::Emoji);
    EXPECT_TRUE(drawn.mirrored);
    EXPECT_GT(drawn.corners[0].x, upright.x + 1);  // its top leans to the right
    // The middle of the bottom edge has not moved, so the picture turns about its foot.
    EXPECT_NEAR((drawn.corners[2].y + drawn.corners[3].y) / 2, upright.y + upright.w, 0.5f);
}

TEST_F(View3DTest, PictureSizesKeepToALadderOfFewPercentSteps) {
    float last = 0;
    // Steps of 0.3 % are much finer than the ladder's, so that many lengths between two rungs are
    // tried as well.
    for (float pixels = 1; pixels < 800; pixels *= 1.003f) {
        const float size = LadderSize(pixels);
        EXPECT_EQ(size, std::round(size));
        // The half pixel allows for rounding to whole pixels, which outweighs the percentage at
        // small sizes.
        EXPECT_NEAR(size, pixels, pixels * 0.035f + 0.5f);
        // Below about 50 pixels rounding distorts the ratio of neighbouring rungs too much to
        // compare.
        if (size != last && last > 50) {
            EXPECT_NEAR(size / last, kLadderStep, 1.5f / last);  // steps of whole pixels
        }
        last = size;
    }
    // A billboard coming 10 % closer a centimetre at a time moves every time but takes a new size (a
    // new picture) only once or twice.
    Place({0, 2, 0});
    Billboard& rock = Add("🪨", {1, 0, 10});
    glm::vec4 was = *view->ScreenRect(rock);
    int sizes = 0, moves = 0;
    for (int step = 1; step <= 100; ++step) {
        rock.Object().transform.localPosition.z = 10 - 0.01f * static_cast<float>(step);
        const glm::vec4 now = *view->ScreenRect(rock);
        // A comparison adds 1 or 0, so these count changes of height and of the foot's position.
        sizes += now.w != was.w;
        moves += now.y + now.w != was.y + was.w;
        was = now;
    }
    EXPECT_LE(sizes, 2);
    // The foot sinks from about 129 to 143 pixels below the centre, some 0.14 pixels a step. It
    // can move every time only because the position, unlike the size, is not rounded to whole
    // pixels.
    EXPECT_EQ(moves, 100);
}

TEST_F(View3DTest, GroundPolygonsStayBelowTheHorizonAndInsideTheView) {
    // A strip reads left x, right x, colour, second colour, period. The first reaches a kilometre
    // to the side, far outside the view, so it has to be clipped.
    ground->strips = {{-1000, -4, kBlue, {}, 0}, {-1, 1, kRed, kBlue, 1.5f}, {6, 9, kBlue, {}, 0}};
    struct Pose {
        glm::vec3 position;
        glm::vec3 euler;
    } poses[] = {{{0, 3.5f, -6}, {14, 0, 0}}, {{0, 3.5f, 0}, {0, 37, 0}}, {{2, 0.5f, 3}, {-5, -80, 0}},
                 {{0, 20, 0}, {70, 10, 0}}, {{0, 3, 0}, {0, 180, 0}}};
    for (const Pose& pose : poses) {
        Place(pose.position, pose.euler);
        int polygons = 0;
        for (const DrawItem& item : Items()) {
            if (item.kind != DrawItem::Kind::Polygon) continue;
            ++polygons;
            for (const glm::vec2& p : item.points) {
                // Not above the horizon means a y that is no smaller, as y grows downward.
                EXPECT_GE(p.y, Horizon() - 1e-3f);
                // Polygons may run one pixel past the edges of the view; the extra hundredth is
                // for rounding.
                EXPECT_TRUE(p.x >= -1.01f && p.x <= kScreen.x + 1.01f && p.y <= kScreen.y + 1.01f) << p.x << "," << p.y;
            }
        }
        // Without this a pose that drew no ground at all would pass the loop above.
        EXPECT_GT(polygons, 2) << pose.euler.y;
    }
}

TEST_F(View3DTest, ANearPolygonIsCutWhereItPassesUnderTheCamera) {
    // The strip runs from behind the camera to far ahead: cut at the near plane, it reaches the bottom
    // of the screen and no further.
    ground->strips = {{-1, 1, kRed, {}, 0}};
    Place({0, 2, 0}, {10, 0, 0});
    const std::vector<DrawItem> items = Items();
    ASSERT_TRUE(GroundColourAt(items, {kScreen.x / 2.f, kScreen.y - 2.f}));
    float lowest = 0;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Polygon)
            for (const glm::vec2& p : item.points) lowest = std::max(lowest, p.y);
    // The one pixel past the edge again. A strip left uncut near the camera would project far
    // below this.
    EXPECT_NEAR(lowest, kScreen.y + 1.f, 1e-3f);
}

TEST_F(View3DTest, AStripWithAPeriodAlternatesAlongZ) {
    // The period of 2 covers one red and one blue band, each a metre long.
    ground->strips = {{-2, 2, kRed, kBlue, 2}};
    Place({0, 3, 0}, {20, 0, 0});
    const std::vector<DrawItem> items = Items();
    // From a height of 3, pitched 20 degrees down with 25 more to the lower edge, the ground comes
    // into view at 3 metres, so band 3 is the first one seen.
    for (int k = 3; k < 12; ++k) {
        const float z = static_cast<float>(k) + 0.5f;  // the middle of band k, a metre long
        const std::optional<Color> colour = GroundColourAt(items, *view->ToScreen({0.5f, 0, z}));
        ASSERT_TRUE(colour) << z;
        // Bands count from z = 0: 4.5 lies in band 4, which is red, and 3.5 in band 3, which is
        // blue.
        EXPECT_EQ(*colour, k % 2 == 0 ? kRed : kBlue) << z;
    }
    // Beside the strip lies the base, which no polygon covers.
    EXPECT_FALSE(GroundColourAt(items, *view->ToScreen({3, 0, 6})));
}

TEST_F(View3DTest, TheViewIsDrawnInItsPlaceAmongTheCanvasItems) {
    Place({0, 2, 0});
    Add("🌴", {0, 0, 10});
    DrawList list;
    BuildDrawList(engine, list);
    // Also guards the index of the last item but one below.
    ASSERT_GE(list.items.size(), 4u);
    // The sky comes first, so that everything else is painted over it.
    EXPECT_EQ(list.items.front().colorBottom, engine.FindPath("Camera")->GetComponent<Camera3D>()->skyHorizon);
    EXPECT_EQ(list.items[list.items.size() - 2].kind, DrawItem::Kind::Emoji);
    EXPECT_EQ(list.items.back().kind, DrawItem::Kind::Shape);  // the button, over the world
    view->camera = nullptr;
    BuildDrawList(engine, list);
    // Only the button is left: a view without a camera adds no items, not even a sky.
    EXPECT_EQ(list.items.size(), 1u);
    EXPECT_FALSE(view->ToScreen({0, 0, 10}));
}

}  // namespace
