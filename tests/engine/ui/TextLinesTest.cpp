#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLines.hpp"

namespace {

/// Breaking a text of n bytes measures O(n) bytes in all, whatever its shape: a long name from a
/// damaged save file must not take seconds to draw.
TEST(TextLinesTest, BreakingMeasuresEachPartOfALongTextOnlyAFewTimes) {
    const std::size_t n = 64 * 1024;
    std::string oneWord(n, 'W');
    std::string words;
    while (words.size() < n) words += "Maria Eduarda ";
    std::string accents;
    while (accents.size() < n) accents += "e\u0301";
    for (const std::string* text : {&oneWord, &words, &accents}) {
        std::size_t measured = 0;
        const engine::MeasureText measure = [&](std::string_view piece) {
            measured += piece.size();
            int characters = 0;
            for (unsigned char c : piece) characters += (c & 0xC0) != 0x80;
            return characters * 20;
        };
        std::vector<engine::TextLine> lines;
        engine::BreakLines(*text, 600, measure, lines);
        EXPECT_GT(lines.size(), 100u);
        EXPECT_LT(measured, 64 * text->size()) << text->substr(0, 20);
        for (const engine::TextLine& line : lines) EXPECT_LE(line.width, 600);
    }
}

}  // namespace
