#pragma once
#include <string>

#include "engine/ui/TextMeasurer.hpp"

namespace engine {

/// The box a text is drawn in, in screen pixels: the backend wraps at whole pixels.
struct TextBox {
    int width = 0;
    float height = 0;
    bool operator==(const TextBox&) const = default;
};

/// How a text is set, in screen pixels: its size, and for fitting the smallest size it may shrink to
/// and the most lines it may take (0 = as many as the box holds).
struct TextSetting {
    float fontSize = 0;
    float minFontSize = 0;
    int maxLines = 0;
    bool bold = false;
    bool operator==(const TextSetting&) const = default;
};

/// What is drawn: the text (cut when it had to be) at `fontSize` pixels, and the block it makes.
struct FittedText {
    std::string text;
    float fontSize = 0;
    TextBlock block;
};

/// The lines a box `height` tall holds at `fontSize`, lines `lineSkip` apart: each line counts one em,
/// so the room the font leaves above accents and below descenders may spill a little past the box.
int LinesThatFit(float height, int fontSize, int lineSkip);

/// True when `block`, set at `fontSize`, is no wider than the box and takes no more lines than the box
/// holds nor than `maxLines` (0 = no limit). A block of no lines (no font) fits.
bool FitsBox(const TextBlock& block, int fontSize, TextBox box, int maxLines);

/// The fitting rule. Sizes are whole pixels from the setting's size (rounded) down to its floor (the
/// smaller of minFontSize and fontSize). The text is drawn at the largest size at which it fits the box
/// without breaking a word (the setting's own size, unrounded, when it fits there). When even the
/// floor does not do, the longest start of the text followed by "…" that fits at the floor is drawn
/// (cut between characters, spaces before the "…" dropped); "…" alone when nothing else fits.
FittedText FitText(TextMeasurer& measurer, const std::string& text, const TextSetting& setting, TextBox box);

}  // namespace engine
