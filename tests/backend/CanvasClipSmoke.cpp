// What a mask clips is drawn only inside the clip, by both canvases and along every drawing path.
#include <cmath>
#include <functional>
#include <vector>
#include <ostream>

#include <SDL.h>
#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "tests/backend/PaintOffscreen.hpp"
#include "backend/sdl/DrawListPainter.hpp"
#include "backend/sdl/RendererCanvas.hpp"
#include "backend/sdl/Rgba8.hpp"
#include "backend/sdl/SurfaceCanvas.hpp"

namespace engine::sdl {
namespace {

// The surface is 200 by 200, which leaves a 50-pixel margin on every side of the clip where stray
// drawing would show.
constexpr int kSize = 200;
// The clip: x 50..150, y 50..150.
constexpr float kClip[4] = {50, 50, 100, 100};
// Not black, so that a shadow shows.
constexpr Color kBackground{0.2f, 0.4f, 0.6f, 1};

// Builds a rectangle turned by `degrees` about its top left corner, with the corners in the order
// top left, top right, bottom right, bottom left. Unturned, {100, 70} with size {100, 40} has its
// right corners at x 200, so its right half lies beyond the clip's edge at 150.
DrawItem Clipped(DrawItem::Kind kind, glm::vec2 topLeft, glm::vec2 size, float degrees = 0) {
    DrawItem item;
    item.kind = kind;
    const float turn = degrees * 3.14159265f / 180.f;
    const glm::vec2 across{std::cos(turn), std::sin(turn)}, down{-std::sin(turn), std::cos(turn)};
    item.corners[0] = topLeft;
    item.corners[1] = topLeft + across * size.x;
    item.corners[2] = topLeft + across * size.x + down * size.y;
    item.corners[3] = topLeft + down * size.y;
    item.color = item.colorBottom = {1, 0.5f, 0.2f, 1};
    for (int i = 0; i < 4; ++i) item.clip[i] = kClip[i];
    return item;
}

// Needs at least one point. The corners set by Clipped are placeholders, replaced by the box
// around the points: {90, 20}, {190, 40}, {120, 110} give a box from {90, 20} to {190, 110}.
DrawItem ClippedPolygon(std::vector<glm::vec2> points, float alpha = 1) {
    DrawItem item = Clipped(DrawItem::Kind::Polygon, points[0], {1, 1});
    glm::vec2 low = points[0], high = points[0];
    for (const glm::vec2& p : points) low = glm::min(low, p), high = glm::max(high, p);
    item.corners[0] = low, item.corners[1] = {high.x, low.y}, item.corners[2] = high, item.corners[3] = {low.x, high.y};
    // Moved only now, because the box above is worked out from `points`.
    item.points = std::move(points);
    item.color.a = item.colorBottom.a = alpha;
    return item;
}

// `name` becomes part of the test's name and `what` goes into failure messages. `item` is a
// function, so the item is built when the test draws it.
struct ClipCase {
    const char* name;
    const char* what;
    std::function<DrawItem()> item;
};

// GoogleTest finds this through the parameter's namespace and prints the description instead of
// the raw bytes of the struct.
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.what; }

class CanvasClipTest : public ::testing::TestWithParam<ClipCase> {
protected:
    /// The item drawn over the background on a fresh surface, through the renderer or the software canvas.
    SurfacePtr Draw(bool throughRenderer) {
        DrawList list;
        list.width = list.height = kSize;
        list.clear = kBackground;
        list.items = {GetParam().item()};
        Log log;
        log.SetQuiet(true);
        return testing::PaintOffscreen(list, throughRenderer, log);
    }
};

// Counts the pixels that differ from the background on each side of the clip's edge, once per
// canvas.
TEST_P(CanvasClipTest, AnItemHalfOutsideItsClipLeavesThePixelsOutsideUntouched) {
    for (const bool throughRenderer : {true, false}) {
        const SurfacePtr drawn = Draw(throughRenderer);
        const char* canvas = throughRenderer ? "renderer" : "surface";
        // The mask drops the alpha byte, so only the colour decides whether a pixel counts as
        // drawn on.
        const Uint32 background = ToArgb(ToRgba8(kBackground)) & 0xFFFFFF;
        int outside = 0, inside = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // The pitch is in bytes and a pixel takes four, so dividing by 4 gives the pixels
                // per row, padding included.
                const bool drawnOn = (static_cast<const Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x] & 0xFFFFFF) != background;
                // Half-open ranges: pixels 50 to 149 are inside, 100 each way.
                const bool inClip = x >= 50 && x < 150 && y >= 50 && y < 150;
                (inClip ? inside : outside) += drawnOn;
            }
        EXPECT_EQ(outside, 0) << GetParam().what << " on the " << canvas << " canvas";
        // Without this a canvas that draws nothing would pass. The plain rectangle covers 50 by 40
        // pixels of the clip, 2000 in all, well above the limit.
        EXPECT_GT(inside, 500) << GetParam().what << " on the " << canvas << " canvas";
    }
}

// The last argument names each test after its case, so those names have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Paths, CanvasClipTest,
    ::testing::Values(
        ClipCase{"PlainRect", "a plain rectangle across the right edge", [] { return Clipped(DrawItem::Kind::Shape, {100, 70}, {100, 40}); }},
        ClipCase{"RectOverACorner", "a rectangle across the top left corner", [] { return Clipped(DrawItem::Kind::Shape, {20, 20}, {80, 80}); }},
        ClipCase{"SeeThroughRect", "a see-through rectangle across the bottom edge",
                 [] {
                     DrawItem item = Clipped(DrawItem::Kind::Shape, {60, 120}, {80, 60});
                     item.color.a = item.colorBottom.a = 0.6f;
                     return item;
                 }},
        ClipCase{"Shadow", "a rounded shape whose shadow falls below the bottom edge",
                 [] {
                     // The shape itself ends at y 148, just above the clip's edge at 150, so what
                     // could spill over the bottom is its shadow.
                     DrawItem item = Clipped(DrawItem::Kind::Shape, {60, 110}, {80, 38});
                     item.shape = Shape::RoundRect;
                     item.radius = 12;
                     item.shadow = 8;
                     return item;
                 }},
        ClipCase{"TurnedRect", "a turned rectangle across the left edge",
                 [] { return Clipped(DrawItem::Kind::Shape, {30, 60}, {80, 50}, 25); }},
        ClipCase{"TurnedPicture", "a turned rounded shape across the bottom edge",
                 [] {
                     // Turned by -20 degrees, its bottom left corner lands near {100.5, 166.4},
                     // about 16 pixels below the clip.
                     DrawItem item = Clipped(DrawItem::Kind::Shape, {80, 110}, {70, 60}, -20);
                     item.shape = Shape::RoundRect;
                     item.radius = 10;
                     return item;
                 }},
        ClipCase{"Polygon", "a polygon across the top and right edges",
                 [] { return ClippedPolygon({{90, 20}, {190, 40}, {120, 110}}); }},
        ClipCase{"SeeThroughPolygon", "a see-through polygon across the bottom left corner",
                 [] { return ClippedPolygon({{30.5f, 120.3f}, {90.2f, 110}, {70, 170.7f}, {20, 160}}, 0.5f); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::sdl
