/*
 * Computes the pixels of rectangles, rounded rectangles, ellipses and soft ellipses from a style.
 * For shapes with a crisp edge, a signed distance per pixel gives both the edge coverage and the
 * shadow, while a rectangle known to be covered is filled directly. Soft ellipses take a shorter
 * path that fades from the centre. Both paths overwrite the same image buffer, so a result must be
 * used before the next one is drawn.
 */
#include "backend/sdl/ShapeRasterizer.hpp"

#include <algorithm>
#include <cmath>

#include "backend/sdl/LruCache.hpp"

namespace engine::sdl {

namespace {

// A soft shadow reads as a raised button when it is faint and spreads further than it is offset.
constexpr float kShadowAlpha = 0.30f;

// Distance over which the shadow fades on either side of its edge: an offset of 4 gives 7 pixels.
// It is at least 1 for offsets from 0 up, so the fade never divides by zero.
float ShadowBlur(int shadow) { return 1.f + 1.5f * static_cast<float>(shadow); }

// Takes alpha as 0 to 1 but the colours as 0 to 255, and clamps before rounding so that no channel
// spills into its neighbour.
std::uint32_t Pack(float alpha, float r, float g, float b) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 255.f))); };
    return byte(alpha * 255.f) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

/// Signed distance in pixels from a point in the shape's own pixel space to its edge, negative inside.
class ShapeDistance {
public:
    // The radius is held to half the shorter side so that corners cannot overlap: 40 by 20 with
    // radius 15 gets 10. Other shapes get 0, which makes RoundedBox a sharp rectangle.
    explicit ShapeDistance(const ShapeStyle& style)
        : ellipse_(style.shape == Shape::Circle),
          halfWidth_(style.width * 0.5f),
          halfHeight_(style.height * 0.5f),
          radius_(style.shape == Shape::RoundRect
                      ? std::min({static_cast<float>(style.radius), halfWidth_, halfHeight_})
                      : 0.f),
          fillWidth_(static_cast<float>(style.fillWidth)) {}

    // Folding the point into one quadrant lets a single corner stand for all four. Taking the
    // larger distance intersects the shape with everything left of the fill's end, so a partial
    // fill ends in a straight edge.
    float operator()(float x, float y) const {
        const float qx = std::fabs(x - halfWidth_);
        const float qy = std::fabs(y - halfHeight_);
        const float edge = ellipse_ ? Ellipse(qx, qy) : RoundedBox(qx, qy);
        return std::max(edge, x - fillWidth_);
    }

private:
    // Measures from the centre of the corner's circle. Outside it the square root counts, inside
    // the larger negative offset does: the middle of a 40 by 20 box with radius 5 gives 0 - 5 - 5
    // = -10.
    float RoundedBox(float qx, float qy) const {
        const float kx = qx - (halfWidth_ - radius_);
        const float ky = qy - (halfHeight_ - radius_);
        const float ox = std::max(kx, 0.f);
        const float oy = std::max(ky, 0.f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(kx, ky), 0.f) - radius_;
    }

    // Exact for circles; for ellipses the level set is divided by its gradient, which is exact enough
    // within the few pixels where edges and shadows are drawn.
    float Ellipse(float qx, float qy) const {
        const float a = halfWidth_, b = halfHeight_;
        if (a == b) return std::sqrt(qx * qx + qy * qy) - a;
        const float k0 = std::sqrt(qx * qx / (a * a) + qy * qy / (b * b));
        const float k1 = std::sqrt(qx * qx / (a * a * a * a) + qy * qy / (b * b * b * b));
        // The gradient vanishes only at the centre, where the nearest edge is the shorter
        // half-axis away.
        return k1 > 0.f ? k0 * (k0 - 1.f) / k1 : -std::min(a, b);
    }

    bool ellipse_;
    float halfWidth_, halfHeight_, radius_, fillWidth_;
};

/// A rectangle of the shape (its own pixel space) that is certainly fully covered.
PixelRect CoveredInterior(const ShapeStyle& style) {
    const int w = style.width, h = style.height, shown = style.fillWidth;
    auto clipped = [shown](PixelRect rect) {
        rect.w = std::min(rect.x + rect.w, shown) - rect.x;
        return rect;
    };
    switch (style.shape) {
    case Shape::Rect:
        return clipped({0, 0, w, h});
    case Shape::RoundRect: {
        // Rounded up so that no row or column touching a corner counts as covered. The larger of
        // two bands wins: 100 by 40 with radius 10 compares 100 x 20 with 80 x 40 and takes the
        // second.
        const int r = static_cast<int>(std::ceil(std::min({static_cast<float>(style.radius), w * 0.5f, h * 0.5f})));
        const PixelRect wide = clipped({0, r, w, h - 2 * r});
        const PixelRect tall = clipped({r, 0, w - 2 * r, h});
        return wide.w * wide.h >= tall.w * tall.h ? wide : tall;
    }
    case Shape::SoftEllipse: return {};
    case Shape::Circle: {
        // The largest rectangle inside an ellipse has sides of sqrt(0.5) times its axes. A width
        // of 100 gives an inset of 15, plus one pixel of margin for the smoothed edge, leaving 68.
        const int ix = static_cast<int>(std::ceil(w * 0.5f * (1.f - std::sqrt(0.5f)))) + 1;
        const int iy = static_cast<int>(std::ceil(h * 0.5f * (1.f - std::sqrt(0.5f)))) + 1;
        return clipped({ix, iy, w - 2 * ix, h - 2 * iy});
    }
    }
    return {};
}

}  // namespace

// Covers every field that equality compares. The order of mixing is free to change, but equal
// styles must keep giving equal hashes.
std::size_t ShapeStyleHash::operator()(const ShapeStyle& s) const {
    std::size_t seed = static_cast<std::size_t>(s.shape);
    for (int field : {s.width, s.height, s.radius, s.fillWidth, s.shadow}) HashCombine(seed, field);
    for (Rgba8 c : {s.top, s.bottom})
        HashCombine(seed, static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
    return seed;
}

// With 4 rows the samples lie at 0.125, 0.375, 0.625 and 0.875. A height of 1 or less returns the
// top colour before the division.
Rgba8 GradientRow(Rgba8 top, Rgba8 bottom, int row, int height) {
    if (top == bottom || height <= 1) return top;
    return Mix(top, bottom, std::clamp((row + 0.5f) / static_cast<float>(height), 0.f, 1.f));
}

const ShapeImage& ShapeRasterizer::Rasterize(const ShapeStyle& style) {
    if (style.shape == Shape::SoftEllipse) return RasterizeSoftEllipse(style);
    ShapeImage& image = image_;
    const bool shadowed = style.shadow > 0;
    const float blur = ShadowBlur(style.shadow);
    const int reach = shadowed ? static_cast<int>(std::ceil(blur)) + 1 : 1;
    image.originX = reach;
    // The shadow is shifted down, so it needs less room above and more below: an offset of 4 has a
    // reach of 8, giving 4 rows above the shape and 12 under it.
    image.originY = shadowed ? std::max(1, reach - style.shadow) : 1;
    // Nothing shows right of the filled part, shadow included, so the picture ends there.
    image.width = style.fillWidth + 2 * reach;
    image.height = image.originY + style.height + (shadowed ? reach + style.shadow : 1);
    // The loop below skips empty pixels, so the buffer has to be cleared of the previous shape
    // first.
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0u);

    // A translucent shape lets its shadow show through, so its inside is not one colour per row
    // and must be worked out pixel by pixel.
    const bool opaque = style.top.a == 255 && style.bottom.a == 255;
    // Filled without measuring each pixel: it is certainly covered.
    PixelRect interior = opaque ? CoveredInterior(style) : PixelRect{};
    interior.x += image.originX;
    interior.y += image.originY;
    const bool hasInterior = !interior.Empty();

    const ShapeDistance distance(style);
    const float shadowAlpha = kShadowAlpha * (style.top.a + style.bottom.a) / (2.f * 255.f);
    for (int y = 0; y < image.height; ++y) {
        // Rows above and below the shape borrow the colour of its nearest row.
        const Rgba8 c = GradientRow(style.top, style.bottom, std::clamp(y - image.originY, 0, style.height - 1),
                                    style.height);
        const std::uint32_t solid = Pack(c.a / 255.f, c.r, c.g, c.b);
        const bool interiorRow = hasInterior && y >= interior.y && y < interior.y + interior.h;
        std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        const float py = static_cast<float>(y - image.originY) + 0.5f;
        for (int x = 0; x < image.width; ++x) {
            if (interiorRow && x == interior.x) {
                std::fill(row + x, row + x + interior.w, solid);
                // The loop's own increment then lands on the first pixel after the filled stretch.
                x += interior.w - 1;
                continue;
            }
            const float px = static_cast<float>(x - image.originX) + 0.5f;
            // Coverage falls from full to none across one pixel centred on the edge: a distance of
            // 0 gives half, -0.5 gives full.
            const float cover = std::clamp(0.5f - distance(px, py), 0.f, 1.f) * (c.a / 255.f);
            float shade = 0.f;
            if (shadowed && cover < 1.f)
                shade = shadowAlpha * (1.f - SmoothStep(-blur, blur, distance(px, py - style.shadow)));
            // The shape lies over a black shadow, which adds alpha but no colour. Cover 0.5 over
            // shade 0.2 gives alpha 0.6, and straight alpha then scales a channel of 240 by 0.5 /
            // 0.6 to 200.
            const float alpha = cover + shade * (1.f - cover);
            // Also keeps the division below away from zero.
            if (alpha <= 0.f) continue;
            const float k = cover / alpha;
            row[x] = Pack(alpha, c.r * k, c.g * k, c.b * k);
        }
    }
    return image;
}

// Needs no margin, as the fade ends at the rim, and ignores the shadow. The centre comes from the
// full width, so a smaller fillWidth cuts the right side off instead of squeezing the ellipse.
const ShapeImage& ShapeRasterizer::RasterizeSoftEllipse(const ShapeStyle& style) {
    ShapeImage& image = image_;
    image.originX = image.originY = 0;
    image.width = style.fillWidth;
    image.height = style.height;
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0u);
    const float halfWidth = style.width * 0.5f, halfHeight = style.height * 0.5f;
    for (int y = 0; y < image.height; ++y) {
        const Rgba8 c = GradientRow(style.top, style.bottom, y, style.height);
        const float dy = (static_cast<float>(y) + 0.5f - halfHeight) / halfHeight;
        if (dy * dy >= 1.f) continue;
        std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        const std::uint32_t colour = static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b;
        // Only the pixels inside the rim are worked out: a moving scene draws these often.
        const float reach = std::sqrt(1.f - dy * dy) * halfWidth;
        // Widened to whole pixels: half width 5 and reach 3.3 give pixels 1 to 8. One that falls
        // outside the rim gets zero cover and stays clear.
        const int from = std::max(0, static_cast<int>(halfWidth - reach));
        const int to = std::min(image.width, static_cast<int>(halfWidth + reach) + 1);
        for (int x = from; x < to; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - halfWidth) / halfWidth;
            // Darkest in the middle, fading smoothly to nothing at the rim.
            const float cover = 1.f - SmoothStep(0.f, 1.f, std::sqrt(dx * dx + dy * dy));
            if (cover > 0.f) row[x] = static_cast<std::uint32_t>(cover * c.a + 0.5f) << 24 | colour;
        }
    }
    return image;
}

}  // namespace engine::sdl
