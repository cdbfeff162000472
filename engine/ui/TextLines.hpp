#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// One line of a laid-out text: bytes [begin, end) of the text and its width in pixels.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    int width = 0;
    bool operator==(const TextLine&) const = default;
};

/// Width in pixels of a piece of UTF-8 text.
using MeasureText = std::function<int(std::string_view)>;

/// Breaks UTF-8 `text` into lines no wider than `maxWidth` pixels (0 = no limit): at line feeds, at
/// spaces between words, and inside a word only when the word alone is too wide (between characters,
/// never inside one). Spaces where a line breaks are dropped. A text has at least one line. `lines` is
/// cleared first; its storage is reused. The backend draws with it and the engine measures with it.
void BreakLines(std::string_view text, int maxWidth, const MeasureText& measure, std::vector<TextLine>& lines);

/// True when `lines` (from BreakLines on `text`) split a word between two lines.
bool BreaksInsideWord(std::string_view text, const std::vector<TextLine>& lines);

}  // namespace engine
