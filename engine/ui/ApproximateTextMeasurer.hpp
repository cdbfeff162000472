#pragma once
#include <vector>

#include "engine/ui/TextLines.hpp"
#include "engine/ui/TextMeasurer.hpp"

namespace engine {

/// A deterministic stand-in for the real fonts, for headless runs and tests: no font is read, so tests
/// that check fitting need none. A character is 0.56 em wide (0.62 bold), wide letters (M, W, m, w and
/// any character past U+2E7F, such as emoji) 0.9 em, narrow ones (i, l, I, j, t, f, r, space and
/// punctuation) 0.3 em, rounded to whole pixels per piece; lines are 1.36 em apart and tall, as in
/// Noto Sans. Real text comes out within a few percent of it, wider or narrower.
class ApproximateTextMeasurer : public TextMeasurer {
public:
    TextBlock Measure(std::string_view text, int fontSize, bool bold, int wrapWidth) override;

    /// Width in pixels of one line of `text`.
    static int Width(std::string_view text, int fontSize, bool bold);

private:
    std::vector<TextLine> lines_;
};

}  // namespace engine
