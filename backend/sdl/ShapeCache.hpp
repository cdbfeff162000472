#pragma once
#include "backend/sdl/LruCache.hpp"
#include "backend/sdl/SdlHandles.hpp"
#include "backend/sdl/ShapeRasterizer.hpp"

namespace engine::sdl {

/// A shape's picture on the renderer, with the layout of its ShapeImage.
struct ShapeTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    PixelRect opaque;
};

/// Shape pictures by style, drawn once and kept within a memory budget.
class ShapeCache {
public:
    ShapeCache(SDL_Renderer* renderer, std::size_t budgetBytes) : renderer_(renderer), cache_(budgetBytes) {}
    /// The picture for `style`, or nullptr when the renderer cannot hold it.
    const ShapeTexture* Get(const ShapeStyle& style);
    void EndFrame() { cache_.EndFrame(); }

private:
    SDL_Renderer* renderer_;
    ShapeRasterizer rasterizer_;
    LruCache<ShapeStyle, ShapeTexture, ShapeStyleHash> cache_;
};

}  // namespace engine::sdl
