/*
 * Rasterizes single shapes in memory, without a window or SDL set-up, and probes the alpha and
 * colour of chosen pixels. The probes use the shape's own coordinates, which At shifts by the
 * image's origin, because an image can have a margin for the shadow around its shape.
 */
#include "backend/sdl/ShapeRasterizer.hpp"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

struct Pixel {
    int a, r, g, b;
};

// Coordinates count from the shape's top left corner, so those beyond its size reach into the
// margin. They are not range-checked; the caller has to stay inside the image. A pixel holds
// alpha, red, green and blue from the highest byte down.
Pixel At(const ShapeImage& image, int shapeX, int shapeY) {
    const std::uint32_t p = image.pixels[(shapeY + image.originY) * image.width + shapeX + image.originX];
    return {static_cast<int>(p >> 24), static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
            static_cast<int>(p & 0xFF)};
}

ShapeStyle Button() {
    ShapeStyle style;
    style.shape = Shape::RoundRect;
    style.width = 120;
    style.height = 60;
    style.radius = 20;
    // A fill as wide as the shape shows all of it; a smaller one cuts it off on the right.
    style.fillWidth = 120;
    style.shadow = 6;
    style.top = {250, 120, 80, 255};
    style.bottom = {200, 40, 40, 255};
    return style;
}

TEST(ShapeRasterizerTest, RoundRectHasItsGradientAndSmoothCorners) {
    ShapeStyle style = Button();
    style.shadow = 0;
    ShapeRasterizer rasterizer;
    // The image is held by reference, so the rasterizer must stay alive while it is read.
    const ShapeImage& image = rasterizer.Rasterize(style);
    EXPECT_NEAR(At(image, 60, 0).g, 120, 2) << "top colour at the top";
    EXPECT_NEAR(At(image, 60, 59).g, 40, 2) << "bottom colour at the bottom";
    EXPECT_EQ(At(image, 60, 30).a, 255);
    EXPECT_EQ(At(image, 0, 0).a, 0) << "the corner is cut";
    int partly = 0;  // pixels on the corner's arc that are partly covered
    // The 20 by 20 square holds the whole top left corner, as the radius is 20. A jagged edge
    // would have only alphas of 0 and 255 and count nothing.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) partly += At(image, x, y).a > 0 && At(image, x, y).a < 255;
    EXPECT_GE(partly, 20);
}

TEST(ShapeRasterizerTest, ShadowIsDarkSoftAndFadesOut) {
    ShapeRasterizer rasterizer;
    const ShapeImage& image = rasterizer.Rasterize(Button());
    int last = 255;
    // Walks from the first row under the 60-high shape to the image's last row; height minus
    // originY is the number of rows from the shape's top down. Alpha may never rise on the way and
    // has to end at 0, or the shadow would be cut off at the border.
    for (int below = 0; 60 + below < image.height - image.originY; ++below) {
        const Pixel p = At(image, 60, 60 + below);
        EXPECT_LE(p.a, last) << below << " below";
        EXPECT_LT(p.r + p.g + p.b, 30) << "black";
        last = p.a;
    }
    EXPECT_EQ(last, 0) << "faded out within the picture";
    EXPECT_GT(At(image, 60, 61).a, 40);
    EXPECT_LT(At(image, 60, 61).a, 120) << "soft, not a hard copy";
}

TEST(ShapeRasterizerTest, FillShowsOnlyTheLeftPart) {
    ShapeStyle style = Button();
    style.shadow = 0;
    style.fillWidth = 48;
    ShapeRasterizer rasterizer;
    const ShapeImage& image = rasterizer.Rasterize(style);
    EXPECT_EQ(At(image, 40, 30).a, 255);
    // The image's right edge in shape coordinates: it stays close to the fill of 48, although the
    // shape is 120 wide.
    EXPECT_LT(image.width - image.originX, 60) << "nothing is kept right of the filled part";
}

TEST(ShapeRasterizerTest, CircleIsRoundAndSmooth) {
    ShapeStyle style;
    style.shape = Shape::Circle;
    style.width = style.height = style.fillWidth = 100;
    ShapeRasterizer rasterizer;
    const ShapeImage& image = rasterizer.Rasterize(style);
    EXPECT_EQ(At(image, 50, 1).a, 255) << "top";
    // With centre 50 and radius 50 the edge crosses the diagonal at 50 - 35.36 = 14.64. Pixel 13
    // is therefore outside, pixel 14 is cut by the edge and pixel 15 is inside.
    EXPECT_EQ(At(image, 13, 13).a, 0) << "outside, on the diagonal";
    EXPECT_GT(At(image, 14, 14).a, 0) << "the edge pixel is partly covered";
    EXPECT_LT(At(image, 14, 14).a, 255);
    EXPECT_EQ(At(image, 15, 15).a, 255) << "inside";
}

TEST(ShapeRasterizerTest, TinyAndOddShapesStayInsideTheirPicture) {
    struct Odd {
        Shape shape;
        int width, height, radius, fillWidth, shadow;
    };
    // The cases include a single pixel, a radius far larger than the shape, fills narrower than
    // the corners and a shadow larger than the shape's width.
    for (const Odd& odd : {Odd{Shape::Rect, 1, 1, 0, 1, 0}, Odd{Shape::RoundRect, 10, 4, 50, 1, 3},
                           Odd{Shape::RoundRect, 300, 20, 10, 2, 0}, Odd{Shape::Circle, 3, 200, 0, 3, 9},
                           Odd{Shape::Circle, 2, 2, 0, 1, 1}}) {
        ShapeStyle style;
        style.shape = odd.shape;
        style.width = odd.width;
        style.height = odd.height;
        style.radius = odd.radius;
        style.fillWidth = odd.fillWidth;
        style.shadow = odd.shadow;
        ShapeRasterizer rasterizer;
        const ShapeImage& image = rasterizer.Rasterize(style);
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
        // Shadow margins may make the image larger than the shape, but never smaller than the
        // filled part.
        EXPECT_GE(image.width, odd.fillWidth);
        EXPECT_GE(image.height, odd.height);
    }
}

}  // namespace
}  // namespace engine::sdl
