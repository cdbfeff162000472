#include "backend/sdl/EmojiCache.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend/sdl/ResizeArgb.hpp"

namespace engine::sdl {

namespace {

constexpr int kLargestPicture = 512;
// Where the canvas stretches for nothing (the graphics card, with linear filtering), sizes within a step
// of each other share one picture, drawn up to a step smaller: a billboard coming closer is resized every
// few frames instead of every frame. The steps are those of the font's own size (136 x 128).
constexpr float kFontSize = 136;
constexpr float kSizeStep = 1.08f;

/// Turns a picture of 32-bit pixels around left to right, in place.
SurfacePtr Mirrored(SurfacePtr picture) {
    // Null passes through, so a failed Render needs no check before mirroring. Other pixel sizes
    // are left as they are, because the swap below moves whole 32-bit words.
    if (!picture || picture->format->BytesPerPixel != 4) return picture;
    for (int y = 0; y < picture->h; ++y) {
        // Rows are found by the pitch, which counts bytes and may exceed the width times four.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * picture->pitch);
        std::reverse(row, row + picture->w);
    }
    return picture;
}

}  // namespace

std::size_t EmojiCache::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::string>{}(key.grapheme);
    HashCombine(seed, key.width);
    HashCombine(seed, key.height);
    HashCombine(seed, key.mirrored);
    return seed;
}

const Picture* EmojiCache::Get(const std::string& grapheme, int width, int height, bool mirrored) {
    if (grapheme.empty() || width <= 0 || height <= 0) return nullptr;
    const int largest = std::max(width, height);
    if (largest > kLargestPicture) {
        width = std::max(1, width * kLargestPicture / largest);
        height = std::max(1, height * kLargestPicture / largest);
    } else if (canvas_.StretchesFreely()) {
        const float steps = std::ceil(std::log(static_cast<float>(largest) / kFontSize) / std::log(kSizeStep) - 1e-4f);
        const float stepped = std::min<float>(kLargestPicture, std::ceil(kFontSize * std::pow(kSizeStep, steps)));
        width = std::max(1, static_cast<int>(std::lround(width * stepped / largest)));
        height = std::max(1, static_cast<int>(std::lround(height * stepped / largest)));
    }
    probe_.grapheme = grapheme;
    probe_.width = width;
    probe_.height = height;
    probe_.mirrored = mirrored;
    if (Picture* found = cache_.Find(probe_)) return found->Empty() ? nullptr : found;
    Picture picture = canvas_.MakePicture(mirrored ? Mirrored(Render(probe_)) : Render(probe_));
    const std::size_t cost = picture.Empty() ? 64 : static_cast<std::size_t>(width) * height * 4;
    Picture& stored = cache_.Insert(probe_, std::move(picture), cost);
    return stored.Empty() ? nullptr : &stored;
}

const SDL_Surface* EmojiCache::Glyph(const std::string& grapheme) {
    // The stored surface may itself be null, which again means the grapheme failed before.
    if (SurfacePtr* found = glyphs_.Find(grapheme)) return found->get();
    SurfacePtr glyph = fonts_.EmojiPicture(grapheme);
    const std::size_t cost = glyph ? static_cast<std::size_t>(glyph->w) * glyph->h * 4 : 64;
    return glyphs_.Insert(grapheme, std::move(glyph), cost).get();
}

SurfacePtr EmojiCache::Render(const Key& key) {
    const SDL_Surface* glyph = Glyph(key.grapheme);
    if (!glyph) return {};
    SurfacePtr sized{SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!sized) return {};
    // Surfaces made here are never RLE-encoded, so their pixels can be read without locking.
    if (glyph->w == key.width && glyph->h == key.height)
        for (int y = 0; y < glyph->h; ++y)
            std::memcpy(static_cast<std::uint8_t*>(sized->pixels) + static_cast<std::ptrdiff_t>(y) * sized->pitch,
                        static_cast<const std::uint8_t*>(glyph->pixels) + static_cast<std::ptrdiff_t>(y) * glyph->pitch,
                        static_cast<std::size_t>(glyph->w) * 4);
    else
        ResizeArgb(static_cast<const std::uint32_t*>(glyph->pixels), glyph->w, glyph->h, glyph->pitch / 4,
                   static_cast<std::uint32_t*>(sized->pixels), key.width, key.height);
    return sized;
}

}  // namespace engine::sdl
