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

SDL_Texture* EmojiCache::Get(const std::string& grapheme, int width, int height) {
    if (grapheme.empty() || width <= 0 || height <= 0) return nullptr;
    const int largest = std::max(width, height);
    if (largest > kLargestPicture) {
        width = std::max(1, width * kLargestPicture / largest);
        height = std::max(1, height * kLargestPicture / largest);
    }
    probe_.grapheme = grapheme;
    probe_.width = width;
    probe_.height = height;
    if (TexturePtr* found = cache_.Find(probe_)) return found->get();
    TexturePtr texture = Render(probe_);
    const std::size_t cost = texture ? static_cast<std::size_t>(width) * height * 4 : 64;
    return cache_.Insert(probe_, std::move(texture), cost).get();
}

TexturePtr EmojiCache::Render(const Key& key) {
    TTF_Font* font = fonts_.Emoji();
    if (!font) return {};
    SurfacePtr native{TTF_RenderUTF8_Blended(font, key.grapheme.c_str(), SDL_Color{255, 255, 255, 255})};
    if (!native) return {};
    if (native->w == key.width && native->h == key.height) return MakeTexture(renderer_, native.get());
    SurfacePtr source{SDL_ConvertSurfaceFormat(native.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    SurfacePtr sized{SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!source || !sized) return {};
    // Surfaces made here are never RLE-encoded, so their pixels can be read without locking.
    ResizeArgb(static_cast<const std::uint32_t*>(source->pixels), source->w, source->h, source->pitch / 4,
               static_cast<std::uint32_t*>(sized->pixels), key.width, key.height);
    return MakeTexture(renderer_, sized.get());
}

}  // namespace engine::sdl
