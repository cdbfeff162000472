/*
 * Chooses the size and wording at which a text fits its box, by measuring candidates. FitText
 * tries the full size, then bisects the whole sizes down to the floor, and last bisects the number
 * of characters kept before an ellipsis. Both searches use the same test and rely on a fit, once
 * lost by growing the size or the text, staying lost.
 */
#include "engine/ui/TextFit.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr const char* kEllipsis = "…";

// At least 1, so that a tiny scaled size never asks for a zero-pixel font.
int WholePixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

/// The byte offsets where the text's characters (code points) start, and its end.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    // The extra end offset makes the list one longer than the number of characters: "aé" gives 0,
    // 1 and 3.
    starts.push_back(text.size());
    return starts;
}

std::string CutAt(const std::string& text, std::size_t bytes) {
    std::string cut = text.substr(0, bytes);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\n')) cut.pop_back();
    return cut + kEllipsis;
}

}  // namespace

int LinesThatFit(float height, int fontSize, int lineSkip) {
    if (height < static_cast<float>(fontSize)) return 0;
    // Also guards the division below.
    if (lineSkip <= 0) return 1;
    // The first line needs only the font size and each further one a full skip: height 100, size
    // 30 and skip 35 give 1 + 70 / 35 = 3 lines.
    return 1 + static_cast<int>((height - static_cast<float>(fontSize)) / static_cast<float>(lineSkip));
}

bool FitsBox(const TextBlock& block, int fontSize, TextBox box, int maxLines) {
    if (block.lineCount == 0) return true;
    if (block.width > box.width) return false;
    if (maxLines > 0 && block.lineCount > maxLines) return false;
    return block.lineCount <= LinesThatFit(box.height, fontSize, block.lineSkip);
}

FittedText FitText(TextMeasurer& measurer, const std::string& text, const TextSetting& setting, TextBox box) {
    if (text.empty()) return {text, setting.fontSize, {}};
    const auto measure = [&](const std::string& shown, int size) {
        return measurer.Measure(shown, size, setting.bold, box.width);
    };
    const auto fits = [&](const TextBlock& block, int size) {
        return !block.brokeWord && FitsBox(block, size, box, setting.maxLines);
    };
    const int top = WholePixels(setting.fontSize);
    const int floor = std::min(top, WholePixels(setting.minFontSize));

    TextBlock block = measure(text, top);
    // Measured at the rounded size but returned unrounded: 47.6 is tested as 48 and stays 47.6.
    if (fits(block, top)) return {text, setting.fontSize, block};
    if (floor < top) {
        block = measure(text, floor);
        if (fits(block, floor)) {
            // The largest fitting size lies in [fits, fails).
            int fitsAt = floor, failsAt = top;
            // The floor is known to fit and the top to fail, so only sizes between them are tried.
            // From 30 to 48 the first is 39, then 43 if it fits or 34 if not.
            while (failsAt - fitsAt > 1) {
                const int size = (fitsAt + failsAt) / 2;
                const TextBlock tried = measure(text, size);
                if (fits(tried, size)) {
                    fitsAt = size;
                    block = tried;
                } else {
                    failsAt = size;
                }
            }
            return {text, static_cast<float>(fitsAt), block};
        }
    }
    // At the floor, the longest start that fits with "…" after it: [fits, fails) characters.
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // The fallback when no start of the text fits; it is used without being tested against the
    // box.
    FittedText cut{kEllipsis, static_cast<float>(floor), measure(kEllipsis, floor)};
    // The whole text has already failed at the floor, so its character count is the failing end,
    // and 0 stands for the ellipsis alone.
    std::size_t fitsAt = 0, failsAt = starts.size() - 1;
    while (failsAt - fitsAt > 1) {
        const std::size_t characters = (fitsAt + failsAt) / 2;
        std::string shown = CutAt(text, starts[characters]);
        const TextBlock tried = measure(shown, floor);
        if (fits(tried, floor)) {
            fitsAt = characters;
            cut.text = std::move(shown);
            cut.block = tried;
        } else {
            failsAt = characters;
        }
    }
    return cut;
}

}  // namespace engine
