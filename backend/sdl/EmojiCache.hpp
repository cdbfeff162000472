#pragma once
#include <string>

#include "backend/sdl/Canvas.hpp"
#include "backend/sdl/FontLibrary.hpp"
#include "backend/sdl/LruCache.hpp"

namespace engine::sdl {

/// Emoji pictures from Noto Color Emoji, resized smoothly to the size they are drawn at (up to a limit,
/// past which they are stretched; to the next of a ladder of sizes where the canvas stretches for
/// nothing) and kept within a memory budget. A grapheme may be a sequence
/// (flags, skin tones, joined people); SDL_ttf shapes it with HarfBuzz into one picture.
class EmojiCache {
public:
    EmojiCache(Canvas& canvas, FontLibrary& fonts, std::size_t budgetBytes)
        : canvas_(canvas), fonts_(fonts), cache_(budgetBytes), glyphs_(kGlyphBudget) {}
    /// The picture of `grapheme` for a `width` × `height` pixel box, mirrored left to right when asked,
    /// or nullptr when it cannot be drawn.
    const Picture* Get(const std::string& grapheme, int width, int height, bool mirrored = false);
    void EndFrame() {
        cache_.EndFrame();
        glyphs_.EndFrame();
    }

private:
    struct Key {
        std::string grapheme;
        int width = 0;
        int height = 0;
        bool mirrored = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// The font's own picture of a grapheme (ARGB8888), or null.
    const SDL_Surface* Glyph(const std::string& grapheme);
    SurfacePtr Render(const Key& key);

    // A moving 3D scene draws the same few emoji at a new size every few frames: each is drawn by the
    // font once and only resized after that.
    static constexpr std::size_t kGlyphBudget = 2u << 20;

    Canvas& canvas_;
    FontLibrary& fonts_;
    LruCache<Key, Picture, KeyHash> cache_;
    LruCache<std::string, SurfacePtr> glyphs_;
    Key probe_;  // reused for lookups, so finding a cached picture allocates nothing
};

}  // namespace engine::sdl
