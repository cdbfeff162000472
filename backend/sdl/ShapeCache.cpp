/*
 * Answers repeated requests for a shape from the cache and rasterizes only on a miss. The pixels
 * then pass from the rasterizer's reused buffer through an SDL surface into a canvas picture,
 * stored with its origin.
 */
#include "backend/sdl/ShapeCache.hpp"

#include <cstring>

namespace engine::sdl {

const ShapePicture* ShapeCache::Get(const ShapeStyle& style) {
    if (ShapePicture* found = cache_.Find(style)) return found->picture.Empty() ? nullptr : found;
    const ShapeImage& image = rasterizer_.Rasterize(style);
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (surface) {
        // Copied row by row, because the surface's pitch may be wider than the image's tightly
        // packed rows.
        for (int y = 0; y < image.height; ++y)
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                        image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                        static_cast<std::size_t>(image.width) * 4);
    }
    ShapePicture entry{canvas_.MakePicture(std::move(surface)), image.originX, image.originY};
    // A failure is kept too, so that an impossible shape is not drawn again every frame.
    const std::size_t cost = entry.picture.Empty() ? 64 : image.pixels.size() * 4;
    ShapePicture& stored = cache_.Insert(style, std::move(entry), cost);
    return stored.picture.Empty() ? nullptr : &stored;
}

}  // namespace engine::sdl
