#pragma once
#include <string>
#include <vector>

#include "backend/sdl/Canvas.hpp"
#include "backend/sdl/FontLibrary.hpp"
#include "backend/sdl/LruCache.hpp"
#include "backend/sdl/Rgba8.hpp"
#include "backend/sdl/TextLayout.hpp"
#include "engine/ui/DrawList.hpp"

namespace engine::sdl {

/// How a text is set: font size in pixels, weight, alignment of its lines, width to wrap at (0 = none).
struct TextStyle {
    int size = 0;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    int wrapWidth = 0;
    bool operator==(const TextStyle&) const = default;
};

/// The size of a laid-out text block: lines are `lineSkip` apart and `lineHeight` tall.
struct TextMetrics {
    int width = 0;
    int height = 0;
    int lineCount = 0;
    int lineSkip = 0;
    int lineHeight = 0;
    /// Width of the last line, which the caret follows.
    int lastLineWidth = 0;
};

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
        : canvas_(canvas), fonts_(fonts), cache_(budgetBytes) {}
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

    /// Lays out `text` into lines_, wrapping only when it does not fit unwrapped; false when there is no
    /// font. Clears `style.wrapWidth` when no line needed wrapping.
    bool Layout(const std::string& text, TextStyle& style, TextMetrics& metrics);
    /// Draws lines_; a single line keeps the exact size the font library gave it.
    SurfacePtr Render(const std::string& text, const TextStyle& style, TextMetrics& metrics, Rgba8 color);

    Canvas& canvas_;
    FontLibrary& fonts_;
    LruCache<Key, TextPicture, KeyHash> cache_;
    Key probe_;  // reused for lookups, so finding a cached text allocates nothing
    std::vector<TextLine> lines_;
    std::string piece_;
};

}  // namespace engine::sdl
