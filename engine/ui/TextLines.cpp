#include "engine/ui/TextLines.hpp"

#include <algorithm>

namespace engine {

namespace {

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

/// Measures only pieces that could fit a line, so that breaking is linear in the text: a piece of more
/// than `cap_` bytes is taken as too wide unmeasured (it would need four bytes to the pixel), and a word
/// too wide for a line is cut by doubling and halving, not by measuring it one character longer each time.
class LineBreaker {
public:
    LineBreaker(std::string_view text, int maxWidth, const MeasureText& measure, std::vector<TextLine>& lines)
        : text_(text),
          maxWidth_(maxWidth),
          cap_(4 * static_cast<std::size_t>(std::max(maxWidth, 0)) + 64),
          measure_(measure),
          lines_(lines) {}

    void Paragraph(std::size_t begin, std::size_t end) {
        if (maxWidth_ <= 0) {
            lines_.push_back({begin, end, Width(begin, end)});
            return;
        }
        const int whole = WidthUpTo(begin, end);
        if (whole <= maxWidth_) {
            lines_.push_back({begin, end, whole});
            return;
        }
        const std::size_t linesBefore = lines_.size();
        std::size_t start = begin, fitted = begin, at = begin;
        int fittedWidth = 0;
        while (at < end) {
            const std::size_t word = SkipSpaces(at, end);
            if (word == end) break;
            const std::size_t wordEnd = FindSpace(word, end);
            const int width = WidthUpTo(start, wordEnd);
            if (width <= maxWidth_) {
                fitted = wordEnd;
                fittedWidth = width;
                at = wordEnd;
            } else if (fitted > start) {
                lines_.push_back({start, fitted, fittedWidth});
                start = fitted = at = word;
            } else {
                start = fitted = at = SplitWord(start, wordEnd);
            }
        }
        if (fitted > start) lines_.push_back({start, fitted, fittedWidth});
        if (lines_.size() == linesBefore) lines_.push_back({begin, begin, 0});
    }

private:
    int Width(std::size_t begin, std::size_t end) const { return measure_(text_.substr(begin, end - begin)); }
    /// The width, or more than a line when the piece is too long to be worth measuring.
    int WidthUpTo(std::size_t begin, std::size_t end) const {
        return end - begin > cap_ ? maxWidth_ + 1 : Width(begin, end);
    }

    std::size_t SkipSpaces(std::size_t at, std::size_t end) const {
        while (at < end && text_[at] == ' ') ++at;
        return at;
    }

    std::size_t FindSpace(std::size_t at, std::size_t end) const {
        while (at < end && text_[at] != ' ') ++at;
        return at;
    }

    /// Puts the longest start of [begin, end) that fits (one character at least) on a line of its own.
    /// The cut is found by doubling the number of characters until too wide, then halving between.
    std::size_t SplitWord(std::size_t begin, std::size_t end) {
        cuts_.assign(1, NextCharacter(text_, begin));
        // The cut after character i + 1, found only when asked for; false past the word or the cap.
        const auto cutAt = [&](std::size_t i) {
            while (cuts_.size() <= i) {
                const std::size_t last = cuts_.back();
                if (last >= end || last - begin > cap_) return false;
                cuts_.push_back(NextCharacter(text_, last));
            }
            return true;
        };
        std::size_t lo = 0, hi = 1;
        int width = Width(begin, cuts_[0]);
        for (; cutAt(hi); hi *= 2) {
            const int wider = Width(begin, cuts_[hi]);
            if (wider > maxWidth_) break;
            lo = hi;
            width = wider;
        }
        hi = std::min(hi, cuts_.size());
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            const int wider = Width(begin, cuts_[mid]);
            if (wider <= maxWidth_) {
                lo = mid;
                width = wider;
            } else {
                hi = mid;
            }
        }
        lines_.push_back({begin, cuts_[lo], width});
        return cuts_[lo];
    }

    std::string_view text_;
    int maxWidth_;
    std::size_t cap_;
    const MeasureText& measure_;
    std::vector<TextLine>& lines_;
    std::vector<std::size_t> cuts_;
};

}  // namespace

void BreakLines(std::string_view text, int maxWidth, const MeasureText& measure, std::vector<TextLine>& lines) {
    lines.clear();
    LineBreaker breaker(text, maxWidth, measure, lines);
    std::size_t begin = 0;
    while (true) {
        const std::size_t feed = text.find('\n', begin);
        std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        // A carriage return beside the line feed ("\r\n" or "\n\r") belongs to the break, not to a line.
        if (end > begin && text[end - 1] == '\r') --end;
        breaker.Paragraph(begin, end);
        if (feed == std::string_view::npos) break;
        begin = feed + 1;
        if (begin < text.size() && text[begin] == '\r') ++begin;
    }
}

bool BreaksInsideWord(std::string_view text, const std::vector<TextLine>& lines) {
    // A line ends at a space or a line feed it dropped, at the end of the text, or inside a word.
    for (const TextLine& line : lines)
        if (line.end < text.size() && text[line.end] != ' ' && text[line.end] != '\n' && text[line.end] != '\r') return true;
    return false;
}

}  // namespace engine
