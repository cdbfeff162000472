#include "backend/sdl/EmojiCache.hpp"

#include <algorithm>

#include "backend/sdl/ResizeArgb.hpp"

namespace engine::sdl {

namespace {
constexpr int kLargestPicture = 512;
}

std::size_t EmojiCache::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::string>{}(key.grapheme);
    HashCombine(seed, key.width);
    HashCombine(seed, key.height);
    return seed;
}

const Picture* EmojiCache::Get(const std::string& grapheme, int width, int height) {
    if (grapheme.empty() || width <= 0 || height <= 0) return nullptr;
    const int largest = std::max(width, height);
    if (largest > kLargestPicture) {
        width = std::max(1, width * kLargestPicture / largest);
        height = std::max(1, height * kLargestPicture / largest);
    }
    probe_.grapheme = grapheme;
    probe_.width = width;
    probe_.height = height;
    if (Picture* found = cache_.Find(probe_)) return found->Empty() ? nullptr : found;
    Picture picture = canvas_.MakePicture(Render(probe_));
    const std::size_t cost = picture.Empty() ? 64 : static_cast<std::size_t>(width) * height * 4;
    Picture& stored = cache_.Insert(probe_, std::move(picture), cost);
    return stored.Empty() ? nullptr : &stored;
}

SurfacePtr EmojiCache::Render(const Key& key) {
    TTF_Font* font = fonts_.Emoji();
    if (!font) return {};
    SurfacePtr native{TTF_RenderUTF8_Blended(font, key.grapheme.c_str(), SDL_Color{255, 255, 255, 255})};
    if (!native) return {};
    if (native->w == key.width && native->h == key.height) return native;
    SurfacePtr source{SDL_ConvertSurfaceFormat(native.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    SurfacePtr sized{SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!source || !sized) return {};
    // Surfaces made here are never RLE-encoded, so their pixels can be read without locking.
    ResizeArgb(static_cast<const std::uint32_t*>(source->pixels), source->w, source->h, source->pitch / 4,
               static_cast<std::uint32_t*>(sized->pixels), key.width, key.height);
    return sized;
}

}  // namespace engine::sdl
