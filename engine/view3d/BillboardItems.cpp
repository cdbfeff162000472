/*
 * Turns billboards in the 3D world into flat draw items. Place projects one billboard to screen
 * corners, a shadow rectangle and a fade, or rejects it; AppendBillboards sorts the accepted ones
 * by depth and appends them to the list, which it does not clear. Picture heights and shadow sizes
 * go through LadderSize, so small camera moves often leave them unchanged.
 */
#include "engine/view3d/BillboardItems.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/view3d/View3D.hpp"

namespace engine {

namespace {

/// Where billboards start fading out, as a part of the far plane: nothing pops up at the horizon.
constexpr float kFadeFrom = 0.85f;
/// The shadow's size on the ground as parts of the picture's width, and its darkness.
constexpr float kShadowWidth = 0.9f;
constexpr float kShadowDepth = 0.45f;
constexpr Color kShadowColor{0.30f, 0.20f, 0.10f, 0.45f};

// The shadow lies at ground height 0 under the foot, whatever the foot's own height or the lift.
// If its centre or near edge is in front of the near plane, the zero rectangle stands for no
// shadow.
glm::vec4 ShadowOf(const Projection& view, glm::vec3 foot, float width) {
    const glm::vec3 centre = view.ToView({foot.x, 0, foot.z});
    if (centre.z < view.NearPlane()) return glm::vec4(0);
    const glm::vec3 half = view.Heading() * (width * kShadowDepth * 0.5f);
    const glm::vec3 nearEdge = view.ToView(glm::vec3(foot.x, 0, foot.z) - half);
    const glm::vec3 farEdge = view.ToView(glm::vec3(foot.x, 0, foot.z) + half);
    if (nearEdge.z < view.NearPlane()) return glm::vec4(0);
    const float w = LadderSize(view.Focal() * width * kShadowWidth / centre.z);
    // Screen y runs down, so the near edge has the larger y and the difference is positive.
    const float h = LadderSize(view.ToScreen(nearEdge).y - view.ToScreen(farEdge).y);
    const glm::vec2 at = view.ToScreen(centre);
    return {at.x - w * 0.5f, at.y - h * 0.5f, w, h};
}

}  // namespace

// Rounds the logarithm to a whole rung, then the size to whole pixels: 100 and 101 both fall on
// rung 79 and give 100, while 103 falls on rung 80 and gives 106. The negated test also sends NaN
// to 1.
float LadderSize(float pixels) {
    if (!(pixels > 1)) return 1;
    static const float kLogStep = std::log(kLadderStep);
    const float rung = std::round(std::log(pixels) / kLogStep);
    return std::max(1.f, std::round(std::exp(rung * kLogStep)));
}

std::optional<BillboardPlacement> Place(const Projection& view, const Billboard& billboard) {
    const SceneObject& object = billboard.Object();
    const glm::vec3 foot = object.WorldPosition();
    const glm::vec3 scale = object.WorldScale();
    const glm::vec2 metres{billboard.size.x * std::fabs(scale.x), billboard.size.y * std::fabs(scale.y)};
    const glm::vec3 bottom = view.ToView(foot + glm::vec3(0, billboard.lift, 0));
    if (bottom.z < view.NearPlane() || bottom.z > view.FarPlane() || metres.x <= 0 || metres.y <= 0)
        return std::nullopt;
    const float exactHeight = view.Focal() * metres.y / bottom.z;
    const float exactWidth = view.Focal() * metres.x / bottom.z;
    if (exactHeight < 1 || exactWidth < 1) return std::nullopt;
    // Only the height goes on the ladder; the width follows in proportion, so the picture keeps
    // its shape but for rounding. An exact 120 x 160 becomes 119 x 159.
    const float height = LadderSize(exactHeight);
    const float width = std::max(1.f, std::round(exactWidth * height / exactHeight));

    BillboardPlacement placed;
    placed.depth = bottom.z;
    const glm::vec2 base = view.ToScreen(bottom);
    const float turn = glm::radians(billboard.tilt), c = std::cos(turn), s = std::sin(turn);
    // Corners about the middle of the bottom edge, y down; a positive tilt leans the top to the right.
    const glm::vec2 local[4] = {{-width * 0.5f, -height}, {width * 0.5f, -height}, {width * 0.5f, 0}, {-width * 0.5f, 0}};
    for (int i = 0; i < 4; ++i)
        placed.corners[i] = base + glm::vec2(local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c);
    if (billboard.shadow) placed.shadow = ShadowOf(view, foot, metres.x);
    const float fadeFrom = view.FarPlane() * kFadeFrom;
    // With the far plane at 100 the fade starts at 85: depth 94 gives 6 / 15 = 0.4, and the far
    // plane itself 0.
    if (bottom.z > fadeFrom) placed.alpha = (view.FarPlane() - bottom.z) / (view.FarPlane() - fadeFrom);
    return placed;
}

void AppendBillboards(const Projection& view, const std::vector<const Billboard*>& billboards, float alpha,
                      std::vector<DrawItem>& out) {
    struct Placed {
        const Billboard* billboard;
        BillboardPlacement placement;
    };
    std::vector<Placed> placed;
    placed.reserve(billboards.size());
    for (const Billboard* billboard : billboards)
        if (!billboard->emoji.empty())
            if (auto placement = Place(view, *billboard)) placed.push_back({billboard, *placement});
    // Farthest first lets nearer pictures cover those behind; stability keeps billboards of equal
    // depth in the order given, so they don't swap between frames.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.placement.depth > b.placement.depth; });
    for (const Placed& p : placed) {
        const BillboardPlacement& at = p.placement;
        const float shown = alpha * at.alpha;
        if (at.shadow.z > 0) {
            // A picture lifted off the ground casts a fainter shadow.
            const float lifted = 1.f / (1.f + std::max(0.f, p.billboard->lift) * 0.6f);
            // This reference holds only until the next emplace_back, which may move the items, so
            // the shadow is finished before the picture is added.
            DrawItem& shadow = out.emplace_back();
            shadow.shape = Shape::SoftEllipse;
            shadow.corners[0] = {at.shadow.x, at.shadow.y};
            shadow.corners[1] = {at.shadow.x + at.shadow.z, at.shadow.y};
            shadow.corners[2] = {at.shadow.x + at.shadow.z, at.shadow.y + at.shadow.w};
            shadow.corners[3] = {at.shadow.x, at.shadow.y + at.shadow.w};
            shadow.color = kShadowColor;
            // The view's alpha, the distance fade and the lift multiply: at full alpha a lift of 1
            // gives 1 / 1.6 = 0.625 of the shadow's own 0.45.
            shadow.color.a *= shown * lifted;
            shadow.colorBottom = shadow.color;
        }
        const Color& tint = p.billboard->tint;
        DrawItem& item = out.emplace_back();
        item.kind = DrawItem::Kind::Emoji;
        item.text = p.billboard->emoji;
        item.mirrored = p.billboard->mirrored;
        for (int i = 0; i < 4; ++i) item.corners[i] = at.corners[i];
        item.color = {tint.r, tint.g, tint.b, tint.a * shown};
    }
}

}  // namespace engine
