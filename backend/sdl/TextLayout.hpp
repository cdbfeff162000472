#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "backend/sdl/FontLibrary.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/TextLines.hpp"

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

/// Lays texts out in the game's fonts, lines broken by BreakLines: what the painter draws and what the
/// engine's labels are fitted with (FontTextMeasurer) come out of the same layout.
class TextLayout {
public:
    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}
    /// Lays out `text` into Lines(), wrapping only when it does not fit unwrapped; false when there is no
    /// font. Clears `style.wrapWidth` when no line needed wrapping.
    bool Lay(std::string_view text, TextStyle& style, TextMetrics& metrics);
    /// The lines of the last text laid out.
    const std::vector<TextLine>& Lines() const { return lines_; }

private:
    FontLibrary& fonts_;
    std::vector<TextLine> lines_;
    std::string piece_;
};

/// Where a piece `width` wide starts inside `space` under `align`.
inline float AlignOffset(TextAlign align, float space, float width) {
    switch (align) {
    case TextAlign::Left: return 0.f;
    case TextAlign::Center: return (space - width) * 0.5f;
    case TextAlign::Right: return space - width;
    }
    return 0.f;
}

}  // namespace engine::sdl
