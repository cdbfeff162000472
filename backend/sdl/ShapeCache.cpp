#include "backend/sdl/ShapeCache.hpp"

namespace engine::sdl {

const ShapeTexture* ShapeCache::Get(const ShapeStyle& style) {
    if (ShapeTexture* found = cache_.Find(style)) return found->texture ? found : nullptr;
    const ShapeImage& image = rasterizer_.Rasterize(style);
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                          image.width, image.height, 32, image.width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888)};
    ShapeTexture entry{surface ? MakeTexture(renderer_, surface.get()) : TexturePtr{},
                       image.width, image.height, image.originX, image.originY, image.opaque};
    // A failure is remembered too, so an impossible shape is not drawn again every frame.
    const std::size_t cost = entry.texture ? image.pixels.size() * 4 : 64;
    ShapeTexture& stored = cache_.Insert(style, std::move(entry), cost);
    return stored.texture ? &stored : nullptr;
}

}  // namespace engine::sdl
