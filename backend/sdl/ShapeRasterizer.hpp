#pragma once
#include <cstdint>
#include <vector>

#include "backend/sdl/PixelRect.hpp"
#include "backend/sdl/Rgba8.hpp"
#include "engine/ui/DrawList.hpp"

namespace engine::sdl {

/// Everything a shape's picture depends on, in whole pixels; the key of its cached texture.
/// Colours are relative to the item's own alpha, which is applied when the picture is drawn.
struct ShapeStyle {
    Shape shape = Shape::Rect;
    int width = 0;
    int height = 0;
    int radius = 0;
    /// Pixels shown from the left edge, 1 to `width`.
    int fillWidth = 0;
    /// Drop shadow offset downwards; the shadow's softness grows with it.
    int shadow = 0;
    Rgba8 top;
    Rgba8 bottom;
    bool operator==(const ShapeStyle&) const = default;
};

struct ShapeStyleHash {
    std::size_t operator()(const ShapeStyle& style) const;
};

/// A shape drawn with smooth edges and its shadow: ARGB8888 pixels with straight alpha.
struct ShapeImage {
    int width = 0;
    int height = 0;
    /// Where the shape's top-left corner lies in the picture; the rest is room for edges and shadow.
    int originX = 0;
    int originY = 0;
    std::vector<std::uint32_t> pixels;
};

/// The colour of shape row `row` (0 at the top) of a vertical gradient over `height` rows, sampled at
/// the row's centre, so pictures and plain filled bands agree to the pixel.
Rgba8 GradientRow(Rgba8 top, Rgba8 bottom, int row, int height);

/// Draws shapes into one reused picture buffer.
class ShapeRasterizer {
public:
    /// The picture of `style`, valid until the next call.
    const ShapeImage& Rasterize(const ShapeStyle& style);

private:
    const ShapeImage& RasterizeSoftEllipse(const ShapeStyle& style);
    ShapeImage image_;
};

}  // namespace engine::sdl
