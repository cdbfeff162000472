#include "engine/ui/TextLines.hpp"

namespace engine {

namespace {

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

class LineBreaker {
public:
    LineBreaker(std::string_view text, int maxWidth, const MeasureText& measure, std::vector<TextLine>& lines)
        : text_(text), maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

    void Paragraph(std::size_t begin, std::size_t end) {
        const int whole = Width(begin, end);
        if (maxWidth_ <= 0 || whole <= maxWidth_) {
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
            const int width = Width(start, wordEnd);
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

    std::size_t SkipSpaces(std::size_t at, std::size_t end) const {
        while (at < end && text_[at] == ' ') ++at;
        return at;
    }

    std::size_t FindSpace(std::size_t at, std::size_t end) const {
        while (at < end && text_[at] != ' ') ++at;
        return at;
    }

    /// Puts the longest start of [begin, end) that fits (one character at least) on a line of its own.
    std::size_t SplitWord(std::size_t begin, std::size_t end) {
        std::size_t cut = NextCharacter(text_, begin);
        int width = Width(begin, cut);
        for (std::size_t next = NextCharacter(text_, cut); cut < end; next = NextCharacter(text_, cut)) {
            const int longer = Width(begin, next);
            if (longer > maxWidth_) break;
            cut = next;
            width = longer;
        }
        lines_.push_back({begin, cut, width});
        return cut;
    }

    std::string_view text_;
    int maxWidth_;
    const MeasureText& measure_;
    std::vector<TextLine>& lines_;
};

}  // namespace

void BreakLines(std::string_view text, int maxWidth, const MeasureText& measure, std::vector<TextLine>& lines) {
    lines.clear();
    LineBreaker breaker(text, maxWidth, measure, lines);
    std::size_t begin = 0;
    while (true) {
        const std::size_t feed = text.find('\n', begin);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        breaker.Paragraph(begin, end);
        if (feed == std::string_view::npos) break;
        begin = feed + 1;
    }
}

bool BreaksInsideWord(std::string_view text, const std::vector<TextLine>& lines) {
    // A line ends at a space or a line feed it dropped, at the end of the text, or inside a word.
    for (const TextLine& line : lines)
        if (line.end < text.size() && text[line.end] != ' ' && text[line.end] != '\n') return true;
    return false;
}

}  // namespace engine
