// A 3D scene painted by the real SDL backend, offscreen: sky above, ground below, its pictures where
// the view says; polygons and mirrored emoji on both canvases.
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "backend/sdl/PolygonScan.hpp"
#include "backend/sdl/Rgba8.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/view3d/View3D.hpp"
#include "tests/backend/PaintOffscreen.hpp"

namespace engine::sdl {
namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr Color kSand{0.96f, 0.86f, 0.62f, 1}, kSea{0.16f, 0.62f, 0.86f, 1};
constexpr Color kPlank{0.80f, 0.55f, 0.34f, 1}, kPlankLight{0.90f, 0.66f, 0.42f, 1};

// Expects 32-bit pixels with red, green and blue in the lower three bytes; the casts cut off the
// higher bits.
Rgba8 PixelAt(const SDL_Surface& picture, int x, int y) {
    const Uint32 p = static_cast<const Uint32*>(picture.pixels)[y * picture.pitch / 4 + x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p), 255};
}

bool Near(Rgba8 a, Rgba8 b, int slack = 3) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

class View3DSmoke : public ::testing::Test {
protected:
    Engine engine{EngineServices{}};
    // These three point into the loaded scene, which the engine owns; they are looked up again for
    // each test.
    WorldView* view = nullptr;
    Camera3D* lens = nullptr;
    Billboard* palm = nullptr;

    void SetUp() override {
        engine.screenSize = {kWidth, kHeight};
        engine.scenes.Register("Beach", [](Scene& scene) {
            SceneObject& eye = scene.Create("Camera");
            eye.AddComponent<Camera3D>();
            eye.transform.localPosition = {0, 3, -6};
            eye.transform.SetLocalEuler({12, 0, 0});
            auto& ground = scene.Create("Ground").AddComponent<Ground3D>();
            ground.base = kSand;
            // The sea covers everything left of x -3.5, with -1000 far out of sight, and the
            // planks run from -1.5 to 1.5. Bare sand shows between and beside them, which the
            // pixel checks rely on.
            ground.strips = {{-1000, -3.5f, kSea, {}, 0}, {-1.5f, 1.5f, kPlank, kPlankLight, 1.2f}};
            // Only the first entry names std::tuple; the others take their type from it. Each
            // object is named after its emoji, which is how the palm is found later.
            for (const auto& [emoji, x, z] : {std::tuple{"🌴", 4.f, 12.f}, {"🪨", -3.f, 5.f}, {"⛱️", 3.f, 30.f}}) {
                SceneObject& thing = scene.Create(emoji);
                thing.transform.localPosition = {x, 0, z};
                auto& billboard = thing.AddComponent<Billboard>();
                billboard.emoji = emoji;
                billboard.size = {3, 3};
            }
            SceneObject& canvas = scene.Create("Canvas");
            canvas.rect = LayoutRect{};
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<CanvasScaler>();
            SceneObject& shown = canvas.CreateChild("View");
            shown.rect = LayoutRect::Fill();
            shown.AddComponent<WorldView>().camera = &eye;
        });
        engine.Load("Beach");
        // A step of zero time runs the scene once without moving the clock on. The look-ups that
        // follow dereference their results at once, so the objects have to exist by then.
        engine.Step(0);
        view = engine.FindPath("Canvas/View")->GetComponent<WorldView>();
        lens = engine.FindPath("Camera")->GetComponent<Camera3D>();
        palm = engine.FindPath("🌴")->GetComponent<Billboard>();
    }

    SurfacePtr Paint(bool throughRenderer) {
        DrawList list;
        BuildDrawList(engine, list);
        Log log;
        log.SetQuiet(true);
        return testing::PaintOffscreen(list, throughRenderer, log);
    }
};

TEST_F(View3DSmoke, TheBeachShowsSkyAboveGroundBelowAndItsPicturesWhereTheViewSays) {
    // The rectangle is x, y, width and height in z and w, measured from the top left. It is
    // dereferenced without a check, so the palm must be in the camera's view.
    const glm::vec4 rect = *view->ScreenRect(*palm);
    // The same expectations hold for both canvases, and the name in the message tells which one
    // failed.
    for (const bool throughRenderer : {false, true}) {
        const char* canvas = throughRenderer ? "renderer" : "surface";
        const SurfacePtr drawn = Paint(throughRenderer);
        EXPECT_TRUE(Near(PixelAt(*drawn, 5, 0), ToRgba8(lens->skyTop), 6)) << canvas;
        EXPECT_TRUE(Near(PixelAt(*drawn, kWidth - 40, kHeight - 1), ToRgba8(kSand))) << canvas;
        EXPECT_TRUE(Near(PixelAt(*drawn, 2, kHeight - 1), ToRgba8(kSea))) << canvas;
        // The planks alternate between two colours, and which of them lies at this row depends on
        // the perspective, so either will do.
        const Rgba8 course = PixelAt(*drawn, kWidth / 2, kHeight - 3);
        EXPECT_TRUE(Near(course, ToRgba8(kPlank)) || Near(course, ToRgba8(kPlankLight))) << canvas;
        // The palm's picture covers a good part of its rectangle with colours the ground does not have.
        int own = 0, all = 0;
        // Samples every second pixel, staying 2 pixels inside the edges; the inner loop's header
        // also counts the samples.
        for (int y = static_cast<int>(rect.y) + 2; y < static_cast<int>(rect.y + rect.w) - 2; y += 2)
            for (int x = static_cast<int>(rect.x) + 2; x < static_cast<int>(rect.x + rect.z) - 2; x += 2, ++all) {
                const Rgba8 p = PixelAt(*drawn, x, y);
                // A pixel counts as the palm's own if it is clearly neither sand, haze nor
                // horizon, the colours to be expected behind it.
                own += !Near(p, ToRgba8(kSand), 12) && !Near(p, ToRgba8(lens->haze), 12) && !Near(p, ToRgba8(lens->skyHorizon), 12);
            }
        // The emoji is partly transparent, so a fifth of the rectangle is enough.
        EXPECT_GT(own, all / 5) << canvas;
        // Left of the palm the sand shows.
        EXPECT_TRUE(Near(PixelAt(*drawn, static_cast<int>(rect.x) - 6, static_cast<int>(rect.y + rect.w) - 4), ToRgba8(kSand), 8))
            << canvas;
    }
}

TEST_F(View3DSmoke, AMirroredEmojiIsItsPictureTurnedAround) {
    DrawList list;
    list.width = list.height = 200;
    DrawItem item;
    item.kind = DrawItem::Kind::Emoji;
    item.text = "🛼";
    // The square covers pixels 40 to 139 both ways.
    item.corners[0] = {40, 40}, item.corners[1] = {140, 40}, item.corners[2] = {140, 140}, item.corners[3] = {40, 140};
    list.items = {item};
    Log log;
    log.SetQuiet(true);
    for (const bool throughRenderer : {false, true}) {
        const SurfacePtr plain = testing::PaintOffscreen(list, throughRenderer, log);
        list.items[0].mirrored = true;
        const SurfacePtr mirrored = testing::PaintOffscreen(list, throughRenderer, log);
        // Set back so that the next canvas starts with the plain picture again.
        list.items[0].mirrored = false;
        int differ = 0, coloured = 0;
        for (int y = 40; y < 140; ++y)
            for (int x = 40; x < 140; ++x) {
                coloured += !Near(PixelAt(*plain, x, y), Rgba8{0, 0, 0, 255}, 0);
                // Mirroring within 40 to 139 maps x to 40 + 139 - x = 179 - x, so the first column
                // is compared with the last.
                differ += !Near(PixelAt(*mirrored, x, y), PixelAt(*plain, 179 - x, y), 2);
            }
        // Two blank pictures would also mirror each other perfectly, so enough of the emoji has to
        // be there.
        EXPECT_GT(coloured, 2000) << throughRenderer;
        // Up to 49 of the 10000 pixels may differ by more than 2.
        EXPECT_LT(differ, 50) << throughRenderer;
    }
}

TEST(PolygonScanSmoke, CoversAsMuchAsThePolygonsArea) {
    // The expected areas are worked out by hand: the trapezoid's parallel sides are 4 and 80 and
    // its height is 57.7, which gives about 2423. The last case lists a square's corners in the
    // opposite direction, which must not change the result.
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
        float area;
    } cases[] = {
        {"whole square", {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 400},
        {"square off the pixels", {{10.3f, 10.6f}, {30.3f, 10.6f}, {30.3f, 30.6f}, {10.3f, 30.6f}}, 400},
        {"triangle", {{5, 5}, {45, 12}, {20, 40.5f}}, 0.5f * std::fabs(40 * 35.5f - 15 * 7)},
        {"trapezoid seen in depth", {{48, 2.5f}, {52, 2.5f}, {90, 60.2f}, {10, 60.2f}}, (4 + 80) / 2.f * 57.7f},
        {"thin band", {{0, 20.2f}, {100, 20.2f}, {100, 20.9f}, {0, 20.9f}}, 70},
        {"the other way round", {{10, 30}, {30, 30}, {30, 10}, {10, 10}}, 400},
    };
    for (const Case& c : cases) {
        const PolygonScan scan(c.points.data(), static_cast<int>(c.points.size()));
        float covered = 0;
        PolygonScan::Row row;
        for (int y = scan.Top(); y < scan.Bottom(); ++y) {
            // A row the polygon does not cover gives false and adds nothing.
            if (!scan.RowAt(y, row)) continue;
            // Pixels from fullFrom up to fullTo all have the row's vertical coverage, and only
            // those near the slanted sides need Cover. The thin band lies within row 20 and covers
            // 0.7 of its height, so 100 pixels add up to 70.
            for (int x = row.from; x < row.to; ++x)
                covered += x >= row.fullFrom && x < row.fullTo ? row.vertical : PolygonScan::Cover(row, x);
        }
        // One percent of the area plus one pixel is allowed: 5 for an area of 400, 1.7 for the
        // thin band.
        EXPECT_NEAR(covered, c.area, c.area * 0.01f + 1) << c.name;
    }
}

}  // namespace
}  // namespace engine::sdl
