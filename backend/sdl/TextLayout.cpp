/*
 * Breaks a text into lines using widths measured in the chosen font, then derives the block's size
 * from them. The lines stay in the object until the next layout replaces them.
 */
#include "backend/sdl/TextLayout.hpp"

#include <algorithm>

namespace engine::sdl {

bool TextLayout::Lay(std::string_view text, TextStyle& style, TextMetrics& metrics) {
    TTF_Font* font = fonts_.Text(style.size, style.bold);
    if (!font) return false;
    const MeasureText measure = [this, font](std::string_view piece) {
        piece_.assign(piece);
        int width = 0, height = 0;
        TTF_SizeUTF8(font, piece_.c_str(), &width, &height);
        return width;
    };
    auto widest = [this] {
        int width = 0;
        for (const TextLine& line : lines_) width = std::max(width, line.width);
        return width;
    };
    // The first pass has no width limit; a second replaces its lines only if the widest exceeds
    // the wrap width.
    BreakLines(text, 0, measure, lines_);
    if (style.wrapWidth > 0 && widest() > style.wrapWidth)
        BreakLines(text, style.wrapWidth, measure, lines_);
    else
        style.wrapWidth = 0;
    metrics.width = widest();
    metrics.lineCount = static_cast<int>(lines_.size());
    metrics.lineSkip = TTF_FontLineSkip(font);
    metrics.lineHeight = TTF_FontHeight(font);
    // The last line adds its height, not a skip: 3 lines with skip 20 and height 18 give 58.
    metrics.height = (metrics.lineCount - 1) * metrics.lineSkip + metrics.lineHeight;
    metrics.lastLineWidth = lines_.back().width;
    return true;
}

}  // namespace engine::sdl
