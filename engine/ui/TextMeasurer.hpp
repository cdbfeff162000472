#pragma once
#include <string_view>

namespace engine {

/// A text set in lines, in screen pixels: lines are `lineSkip` apart and `lineHeight` tall, so the block
/// is `(lineCount - 1) * lineSkip + lineHeight` tall and as wide as its widest line.
struct TextBlock {
    int width = 0;
    int height = 0;
    int lineCount = 0;
    int lineSkip = 0;
    int lineHeight = 0;
    /// A word was split between lines because it alone is wider than the wrap width.
    bool brokeWord = false;
    bool operator==(const TextBlock&) const = default;
};

/// Measures text as the backend draws it: everything in screen pixels, the font size a whole number
/// of pixels (the backend rounds a DrawItem's font size to one), lines broken by BreakLines at
/// `wrapWidth` pixels (0 = only at line feeds). The engine is given one (Engine::SetTextMeasurer);
/// without it, it measures with ApproximateTextMeasurer.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// The block of UTF-8 `text`; all zero when the font is missing.
    virtual TextBlock Measure(std::string_view text, int fontSize, bool bold, int wrapWidth) = 0;
};

}  // namespace engine
