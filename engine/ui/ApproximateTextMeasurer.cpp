/*
 * Estimates the size of text from fixed character widths. Measure lets BreakLines split the text
 * with Width as its ruler, then sums the resulting lines up into a block. The line buffer is a
 * member that successive calls reuse, so one measurer must not serve two threads at once.
 */
#include "engine/ui/ApproximateTextMeasurer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/TextInput.hpp"

namespace engine {

namespace {

float Ems(char32_t code, bool bold) {
    switch (code) {
    case U'M': case U'W': case U'm': case U'w': return 0.9f;
    case U'i': case U'l': case U'I': case U'j': case U't': case U'f': case U'r': case U' ': case U'.':
    case U',': case U'!': case U'?': case U':': case U';': case U'\'': case U'"': case U'-': case U'(':
    case U')': return 0.3f;
    default: return code > 0x2E7F ? 0.9f : bold ? 0.62f : 0.56f;
    }
}

// Size 20 gives 27.2, so 27 pixels.
int LineSkip(int fontSize) { return static_cast<int>(std::lround(fontSize * 1.36f)); }

}  // namespace

int ApproximateTextMeasurer::Width(std::string_view text, int fontSize, bool bold) {
    float ems = 0;
    for (char32_t code : DecodeUtf8(std::string(text))) ems += Ems(code, bold);
    // Rounding waits for the sum: "il" at size 11 is 6.6, so 7, where rounding each letter would
    // give 3 + 3.
    return static_cast<int>(std::lround(ems * static_cast<float>(fontSize)));
}

TextBlock ApproximateTextMeasurer::Measure(std::string_view text, int fontSize, bool bold, int wrapWidth) {
    if (fontSize < 1) return {};
    BreakLines(text, wrapWidth, [fontSize, bold](std::string_view piece) { return Width(piece, fontSize, bold); },
               lines_);
    TextBlock block;
    for (const TextLine& line : lines_) block.width = std::max(block.width, line.width);
    block.lineCount = static_cast<int>(lines_.size());
    block.lineSkip = block.lineHeight = LineSkip(fontSize);
    block.height = block.lineCount * block.lineSkip;
    block.brokeWord = BreaksInsideWord(text, lines_);
    return block;
}

}  // namespace engine
