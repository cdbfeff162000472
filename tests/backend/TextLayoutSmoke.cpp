/*
 * Breaks short texts into lines with a made-up font of fixed width and compares the pieces and
 * their widths with the expected ones.
 */
#include "backend/sdl/TextLayout.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Every character is 10 pixels wide, so widths in the cases read as character counts.
int TenPerCharacter(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "Olá" is 4 bytes but 3
    // characters, so 30 pixels.
    int characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters * 10;
}

struct BreakCase {
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
};

class TextLayoutTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TextLayoutTest, BreaksAtSpacesLineFeedsAndOnlyThenInsideWords) {
    const BreakCase& c = GetParam();
    std::vector<TextLine> lines;
    BreakLines(c.text, c.maxWidth, TenPerCharacter, lines);
    std::vector<std::string> texts;
    const std::string text = c.text;
    for (const TextLine& line : lines) {
        // A line is a half-open range of byte offsets into the text.
        texts.push_back(text.substr(line.begin, line.end - line.begin));
        EXPECT_EQ(line.width, TenPerCharacter(texts.back()));
    }
    EXPECT_EQ(texts, c.lines);
}

// Width 0 means no limit, and a line of exactly the maximum width still fits. Spaces at a break
// belong to neither line, and an empty text gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutTest,
    ::testing::Values(BreakCase{"", 100, {""}}, BreakCase{"Olá amigo", 0, {"Olá amigo"}},
                      BreakCase{"Olá amigo", 90, {"Olá amigo"}},
                      BreakCase{"Pick a game and play", 100, {"Pick a", "game and", "play"}},
                      BreakCase{"one\ntwo three", 1000, {"one", "two three"}},
                      BreakCase{"ab\n\ncd", 1000, {"ab", "", "cd"}},
                      BreakCase{"Conceição", 40, {"Conc", "eiçã", "o"}},
                      BreakCase{"a   b", 20, {"a", "b"}}));

}  // namespace
}  // namespace engine::sdl
