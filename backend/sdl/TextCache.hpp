#pragma once
#include <string>

#include "backend/sdl/Canvas.hpp"
#include "backend/sdl/FontLibrary.hpp"
#include "backend/sdl/LruCache.hpp"
#include "backend/sdl/Rgba8.hpp"
#include "backend/sdl/TextLayout.hpp"
#include "engine/ui/DrawList.hpp"

namespace engine::sdl {

/// A text drawn in one colour, each line aligned inside the block as its style says.
struct TextPicture {
    Picture picture;
    TextMetrics metrics;
};

/// Text pictures by text, style and colour, kept within a memory budget. A text that fits its width on
/// unwrapped lines is kept once for every width it fits, so a resizing box does not redraw it.
class TextCache {
public:
    TextCache(Canvas& canvas, FontLibrary& fonts, std::size_t budgetBytes)
        : canvas_(canvas), fonts_(fonts), layout_(fonts), cache_(budgetBytes) {}
    /// The picture, or nullptr when the text is empty or its font is missing.
    const TextPicture* Get(const std::string& text, const TextStyle& style, Rgba8 color);
    /// The layout alone (nothing is drawn); all zero when the font is missing.
    TextMetrics Measure(const std::string& text, const TextStyle& style);
    void EndFrame() { cache_.EndFrame(); }

private:
    struct Key {
        std::string text;
        TextStyle style;
        Rgba8 color;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// Draws the lines just laid out; a single line keeps the exact size the font library gave it.
    SurfacePtr Render(const std::string& text, const TextStyle& style, TextMetrics& metrics, Rgba8 color);

    Canvas& canvas_;
    FontLibrary& fonts_;
    TextLayout layout_;
    LruCache<Key, TextPicture, KeyHash> cache_;
    Key probe_;  // reused for lookups, so finding a cached text allocates nothing
    std::string piece_;
};

}  // namespace engine::sdl
