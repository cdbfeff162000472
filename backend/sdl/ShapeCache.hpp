#pragma once
#include "backend/sdl/Canvas.hpp"
#include "backend/sdl/LruCache.hpp"
#include "backend/sdl/ShapeRasterizer.hpp"

namespace engine::sdl {

/// A shape's picture and where the shape's top-left corner lies in it.
struct ShapePicture {
    Picture picture;
    int originX = 0;
    int originY = 0;
};

/// Shape pictures by style, drawn once and kept within a memory budget.
class ShapeCache {
public:
    ShapeCache(Canvas& canvas, std::size_t budgetBytes) : canvas_(canvas), cache_(budgetBytes) {}
    /// The picture for `style`, or nullptr when the canvas cannot hold it.
    const ShapePicture* Get(const ShapeStyle& style);
    void EndFrame() { cache_.EndFrame(); }

private:
    Canvas& canvas_;
    ShapeRasterizer rasterizer_;
    LruCache<ShapeStyle, ShapePicture, ShapeStyleHash> cache_;
};

}  // namespace engine::sdl
