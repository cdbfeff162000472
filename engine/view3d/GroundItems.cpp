/*
 * Turns the sky, the ground plane and the haze of one camera view into flat draw items. Ground
 * areas pass through GroundQuad, which clips a rectangle of the plane y = 0 first in view space
 * and then in pixels, and on to AppendPolygon, which drops what came out empty. Sky and haze need
 * only screen rows, so they are bands as wide as the viewport. Items are appended in painting
 * order, so callers add the sky first, then the ground, then the haze that tints it.
 */
#include "engine/view3d/GroundItems.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/view3d/View3D.hpp"

namespace engine {

namespace {

/// Stripes thinner than this on the screen would flicker as the camera moves.
constexpr float kThinnestBand = 2.0f;
/// Where the haze has faded out, as a part of the far plane.
constexpr float kHazeReach = 0.25f;

Color Faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

Color Mean(const Color& a, const Color& b) {
    return {(a.r + b.r) * 0.5f, (a.g + b.g) * 0.5f, (a.b + b.b) * 0.5f, (a.a + b.a) * 0.5f};
}

/// Keeps the part of the polygon where `side` is not negative (Sutherland–Hodgman).
template <class Point, class Side>
int ClipBy(const Point* in, int count, Point* out, int room, Side side) {
    int kept = 0;
    // One edge can add two points, so the loop stops while there is still room for both. A convex
    // polygon gains at most one corner per clip: four corners cut by the near plane and four
    // screen sides make at most 9, within the 12 of kMaxPoints.
    for (int i = 0; i < count && kept + 2 <= room; ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % count];
        const float da = side(a), db = side(b);
        if (da >= 0) out[kept++] = a;
        // The two signs differ here, so da - db cannot be zero. With da = 3 and db = -1 the new
        // point lies 3 / 4 of the way from a to b.
        if ((da >= 0) != (db >= 0)) out[kept++] = a + (b - a) * (da / (da - db));
    }
    return kept;
}

DrawItem Band(float top, float bottom, const glm::vec4& viewport, Color color, Color colorBottom) {
    DrawItem item;
    item.corners[0] = {viewport.x, top};
    item.corners[1] = {viewport.x + viewport.z, top};
    item.corners[2] = {viewport.x + viewport.z, bottom};
    item.corners[3] = {viewport.x, bottom};
    item.color = color;
    item.colorBottom = colorBottom;
    return item;
}

void AppendPolygon(const ScreenPolygon& polygon, Color color, std::vector<DrawItem>& out) {
    // This test must come before points[0] is read: GroundQuad reports an area out of view as a
    // count of 0.
    if (polygon.count < 3 || color.a <= 0.001f) return;
    DrawItem& item = out.emplace_back();
    item.kind = DrawItem::Kind::Polygon;
    item.points.assign(polygon.points, polygon.points + polygon.count);
    glm::vec2 low = polygon.points[0], high = low;
    for (const glm::vec2& p : item.points) low = glm::min(low, p), high = glm::max(high, p);
    // The corners hold the box around the outline, clockwise from the top left as in Band; the
    // outline itself is in `points`.
    item.corners[0] = low;
    item.corners[1] = {high.x, low.y};
    item.corners[2] = high;
    item.corners[3] = {low.x, high.y};
    item.color = item.colorBottom = color;
}

Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

ScreenPolygon GroundQuad(const Projection& view, float x0, float x1, float z0, float z1) {
    ScreenPolygon result;
    if (view.Position().y <= 1e-3f || x1 <= x0 || z1 <= z0) return result;
    constexpr int kRoom = ScreenPolygon::kMaxPoints;
    glm::vec3 world[kRoom], clipped[kRoom];
    world[0] = view.ToView({x0, 0, z0});
    world[1] = view.ToView({x1, 0, z0});
    world[2] = view.ToView({x1, 0, z1});
    world[3] = view.ToView({x0, 0, z1});
    const float near = view.NearPlane();
    // The near cut has to come before ToScreen, which divides by z: a corner behind the camera
    // would land mirrored on the wrong side. Projection::Of keeps the near plane at 0.01 or more,
    // so the divisor stays positive.
    const int inFront = ClipBy(world, 4, clipped, kRoom, [near](const glm::vec3& p) { return p.z - near; });
    if (inFront < 3) return result;
    // ClipBy reads its input while it writes its output, so the two buffers swap roles from one
    // side to the next.
    glm::vec2 a[kRoom], b[kRoom];
    for (int i = 0; i < inFront; ++i) a[i] = view.ToScreen(clipped[i]);
    // A pixel's margin keeps smooth edges from showing at the viewport's sides.
    const glm::vec4 port = view.Viewport();
    const float left = port.x - 1, right = port.x + port.z + 1, bottom = port.y + port.w + 1;
    const float top = std::max(port.y - 1, view.HorizonY());
    int n = ClipBy(a, inFront, b, kRoom, [left](const glm::vec2& p) { return p.x - left; });
    n = ClipBy(b, n, a, kRoom, [right](const glm::vec2& p) { return right - p.x; });
    n = ClipBy(a, n, b, kRoom, [top](const glm::vec2& p) { return p.y - top; });
    n = ClipBy(b, n, result.points, kRoom, [bottom](const glm::vec2& p) { return bottom - p.y; });
    result.count = n >= 3 ? n : 0;
    return result;
}

void AppendSky(const Projection& view, const Camera3D& lens, float alpha, std::vector<DrawItem>& out) {
    const glm::vec4 port = view.Viewport();
    const float top = port.y, bottom = port.y + port.w, horizon = view.HorizonY();
    // Beyond skipping a sky that is out of view, this keeps horizon - top above zero for the
    // division below.
    if (horizon <= top) return;
    const float end = std::min(horizon, bottom);
    // A horizon below the viewport cuts the gradient short instead of squeezing it: with top 0,
    // bottom 600 and horizon 800, the last row is 75% of the way to skyHorizon.
    out.push_back(Band(top, end, port, Faded(lens.skyTop, alpha),
                       Faded(Mix(lens.skyTop, lens.skyHorizon, (end - top) / (horizon - top)), alpha)));
}

void AppendGround(const Projection& view, const Ground3D& ground, float alpha, std::vector<DrawItem>& out) {
    const glm::vec4 port = view.Viewport();
    const float top = std::max(port.y, view.HorizonY()), bottom = port.y + port.w;
    if (top >= bottom || view.Position().y <= 1e-3f) return;
    out.push_back(Band(top, bottom, port, Faded(ground.base, alpha), Faded(ground.base, alpha)));
    const glm::vec3 eye = view.Position();
    const float far = view.FarPlane();
    const float zLow = eye.z - far, zHigh = eye.z + far;
    for (const GroundStrip& strip : ground.strips) {
        const float x0 = std::max(strip.xMin, eye.x - far), x1 = std::min(strip.xMax, eye.x + far);
        if (x1 <= x0) continue;
        // A strip without a period is one plain area, and leaving here keeps `half` above zero for
        // the divisions below.
        if (strip.period <= 0) {
            AppendPolygon(GroundQuad(view, x0, x1, zLow, zHigh), Faded(strip.color, alpha), out);
            continue;
        }
        const float half = strip.period * 0.5f;
        // A band `half` long seen from the camera's height is about focal × height × half / d² pixels.
        const float detail = std::min(far, std::sqrt(view.Focal() * eye.y * half / kThinnestBand));
        const Color mean = Faded(Mean(strip.color, strip.alternate), alpha);
        // When detail reaches the far plane, this area and the next have no length, and GroundQuad
        // returns them empty.
        AppendPolygon(GroundQuad(view, x0, x1, zLow, eye.z - detail), mean, out);
        AppendPolygon(GroundQuad(view, x0, x1, eye.z + detail, zHigh), mean, out);
        AppendPolygon(GroundQuad(view, x0, x1, eye.z - detail, eye.z + detail), Faded(strip.color, alpha), out);
        // Bands are numbered from world z = 0, not from the camera, so they stay put on the ground
        // as it moves. With eye.z = 10, detail = 5 and half = 2, k runs from 2 to 8, and the odd
        // ones give 6..8, 10..12 and 14..15, the last cut at the detail limit.
        const auto first = static_cast<long long>(std::floor((eye.z - detail) / half));
        const auto last = static_cast<long long>(std::ceil((eye.z + detail) / half));
        for (long long k = first; k <= last; ++k) {
            // Even bands already show strip.color from the area laid above. The bit test also
            // works for negative k, where k % 2 would give -1 for odd numbers.
            if ((k & 1) == 0) continue;
            const float z0 = std::max(static_cast<float>(k) * half, eye.z - detail);
            const float z1 = std::min(static_cast<float>(k + 1) * half, eye.z + detail);
            AppendPolygon(GroundQuad(view, x0, x1, z0, z1), Faded(strip.alternate, alpha), out);
        }
    }
}

void AppendHaze(const Projection& view, const Camera3D& lens, float alpha, std::vector<DrawItem>& out) {
    const glm::vec4 port = view.Viewport();
    const float top = port.y, bottom = port.y + port.w;
    const float horizon = std::max(top, view.HorizonY());
    const float farRow = std::clamp(view.GroundRowAt(view.FarPlane()), horizon, bottom);
    const float clearRow = std::clamp(view.GroundRowAt(view.FarPlane() * kHazeReach), farRow, bottom);
    const Color haze = Faded(lens.haze, alpha);
    if (farRow > horizon) out.push_back(Band(horizon, farRow, port, haze, haze));
    // The lower edge keeps the haze's own red, green and blue at zero alpha, so only its strength
    // changes down the band.
    if (clearRow > farRow) out.push_back(Band(farRow, clearRow, port, haze, Faded(lens.haze, 0)));
}

}  // namespace engine
