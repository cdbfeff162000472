/*
 * Feeds single script lines to ScriptLine::Read and checks either the fields it fills in or the
 * exact error text. Refused lines are pairs of text and message that go through ExpectRefused.
 * Together the cases pin down how words are split and quoted, how many a command takes, and which
 * number notations count.
 */
#include <gtest/gtest.h>

#include "app/ScriptLine.hpp"

namespace {

using Action = ScriptLine::Action;

/// Each line is refused with its error.
template <std::size_t N>
void ExpectRefused(const std::pair<const char*, std::string> (&cases)[N]) {
    for (const auto& [text, wanted] : cases) {
        ScriptLine line;
        std::string error;
        EXPECT_FALSE(ScriptLine::Read(text, line, error)) << text;
        EXPECT_EQ(error, wanted) << text;
    }
}

struct PointerCase {
    const char* text;
    Action action;
    const char* first;
    float x, y;
};

// Coordinates may be fractional or negative, as in "move 1.5 -3". Quotes hold a name with a blank
// together and are not part of the name that arrives.
TEST(ScriptLineTest, PointerLinesReadAPointFromTheTopLeft) {
    const PointerCase cases[] = {
        {"down 10 20", Action::Down, "", 10, 20},
        {"move 1.5 -3", Action::Move, "", 1.5f, -3},
        {"up 0 0", Action::Up, "", 0, 0},
        {"release 960 540", Action::Release, "", 960, 540},
        {"drag Card0 100 200", Action::DragToPoint, "Card0", 100, 200},
        {"drag \"Canvas/A B\" 5 6", Action::DragToPoint, "Canvas/A B", 5, 6},
    };
    for (const auto& c : cases) {
        ScriptLine line;
        std::string error;
        ASSERT_TRUE(ScriptLine::Read(c.text, line, error)) << c.text << ": " << error;
        EXPECT_EQ(line.action, c.action) << c.text;
        EXPECT_EQ(line.first, c.first) << c.text;
        EXPECT_EQ(line.x, c.x) << c.text;
        EXPECT_EQ(line.y, c.y) << c.text;
    }
}

// The word after the first name decides: Lixo is no number, so it names the target. The digit that
// starts 3D_1 does not turn it into a coordinate.
TEST(ScriptLineTest, ADragWithoutANumberGoesToAnObject) {
    ScriptLine line;
    std::string error;
    ASSERT_TRUE(ScriptLine::Read("drag 3D_1 Lixo", line, error)) << error;
    EXPECT_EQ(line.action, Action::Drag);
    EXPECT_EQ(line.first, "3D_1");
    EXPECT_EQ(line.second, "Lixo");
}

struct PrintCase {
    const char* text;
    Action action;
    const char* first;
};

// The word after the kind is kept whole in `first`, slashes and quoted blanks included; scene and
// objects take none and leave it empty.
TEST(ScriptLineTest, PrintLinesNameWhatTheyAsk) {
    const PrintCase cases[] = {
        {"print text Palavra0", Action::PrintText, "Palavra0"},
        {"print active Canvas/Cartao/Play", Action::PrintActive, "Canvas/Cartao/Play"},
        {"print scene", Action::PrintScene, ""},
        {"print key \"Ana Maria_Grana\"", Action::PrintKey, "Ana Maria_Grana"},
        {"print objects", Action::PrintObjects, ""},
    };
    for (const auto& c : cases) {
        ScriptLine line;
        std::string error;
        ASSERT_TRUE(ScriptLine::Read(c.text, line, error)) << c.text << ": " << error;
        EXPECT_EQ(line.action, c.action) << c.text;
        EXPECT_EQ(line.first, c.first) << c.text;
    }
}

// One number after the name already makes it a drag to a point, so "drag Card0 10" lacks its Y
// instead of looking for an object called 10. A bare print is reported with an empty word.
TEST(ScriptLineTest, AWrongPointerOrPrintLineIsAnError) {
    const std::string point = " needs X and Y in pixels from the top-left of the screen";
    const std::pair<const char*, std::string> cases[] = {
        {"down 10", "down" + point},
        {"move", "move" + point},
        {"up nan 0", "up" + point},
        {"down 1e7 0", "down" + point},
        {"move 2px 3", "move" + point},
        {"drag Card0 10", "drag to a point" + point},
        {"drag Card0 10 inf", "drag to a point" + point},
        {"print colour Card0", "unknown print \"colour\""},
        {"print", "unknown print \"\""},
    };
    ExpectRefused(cases);
}

// How many words fit depends on the form of a drag: a third Nome is too many, while after the
// number 10 a second number is still expected and 30 is the extra one. An unclosed quote swallows
// the rest of the line, so its message shows everything from the quote on, as with the 10 after
// Ana_Grana.
TEST(ScriptLineTest, ALineWithMoreThanItsWordsOrAnOpenQuoteIsAnError) {
    const std::pair<const char*, std::string> cases[] = {
        {"release 5 6 7", "\"7\" is one word too many for release"},
        {"down 1 2 3", "\"3\" is one word too many for down"},
        {"drag Nome Nome Nome", "\"Nome\" is one word too many for drag"},
        {"drag Card0 10 20 30", "\"30\" is one word too many for drag to a point"},
        {"print objects extra", "\"extra\" is one word too many for print objects"},
        {"print scene Main", "\"Main\" is one word too many for print scene"},
        {"print text Titulo Info", "\"Info\" is one word too many for print text"},
        {"click Play Quit", "\"Quit\" is one word too many for click"},
        {"shot a.png b.png", "\"b.png\" is one word too many for shot"},
        {"wait 2 3", "\"3\" is one word too many for wait"},
        {"expect scene Main Games", "\"Games\" is one word too many for expect scene"},
        {"expect active Nome true false", "\"false\" is one word too many for expect active"},
        {"click \"Nome", "\"Nome has no closing double quote"},
        {"print key \"Ana Maria_Grana", "\"Ana Maria_Grana has no closing double quote"},
        {"expect key \"Ana_Grana 10", "\"Ana_Grana 10 has no closing double quote"},
        {"drag Nome \"Lixo", "\"Lixo has no closing double quote"},
    };
    ExpectRefused(cases);
}

TEST(ScriptLineTest, ANumberIsWrittenInDecimalAndHeldAsWritten) {
    // C's strtod would read 0x10 as 16, 0x1p3 as 8 and infinity as a value, so a reader built on
    // it must turn these away itself. 1e-400 is not zero but lies below the smallest double, so it
    // could only be held as 0.
    const std::pair<const char*, std::string> wrong[] = {
        {"release 0x10 5", "release needs X and Y in pixels from the top-left of the screen"},
        {"move 5 0x1p3", "move needs X and Y in pixels from the top-left of the screen"},
        {"wait 0x10", "wait needs a number of seconds from 0 to 3600"},
        {"wait 1e-400", "wait needs a number of seconds from 0 to 3600"},
        {"wait .", "wait needs a number of seconds from 0 to 3600"},
        {"wait 1e", "wait needs a number of seconds from 0 to 3600"},
        {"wait infinity", "wait needs a number of seconds from 0 to 3600"},
    };
    ExpectRefused(wrong);
    // 0e-400 passes where 1e-400 fails, because its value really is 0. The expected values are
    // exact in binary, so plain equality holds.
    const std::pair<const char*, double> right[] = {{"wait 2.5", 2.5}, {"wait .5", 0.5}, {"wait 3.", 3},
                                                    {"wait +1e1", 10}, {"wait 25E-1", 2.5}, {"wait 0e-400", 0}};
    for (const auto& [text, seconds] : right) {
        ScriptLine line;
        std::string error;
        ASSERT_TRUE(ScriptLine::Read(text, line, error)) << text << ": " << error;
        EXPECT_EQ(line.seconds, seconds) << text;
    }
}

TEST(ScriptLineTest, BlanksAreSpacesAndTabs) {
    // A line with nothing but blanks is accepted as a step without effect, not refused.
    for (const char* blank : {"", "   ", "\t", " \t \t"}) {
        ScriptLine line;
        std::string error;
        EXPECT_TRUE(ScriptLine::Read(blank, line, error)) << error;
        EXPECT_EQ(line.action, Action::Nothing);
    }
    ScriptLine line;
    std::string error;
    ASSERT_TRUE(ScriptLine::Read("\tdrag\tCard0 \t 10\t20 ", line, error)) << error;
    EXPECT_EQ(line.action, Action::DragToPoint);
    EXPECT_EQ(line.first, "Card0");
    EXPECT_EQ(line.x, 10);
    EXPECT_EQ(line.y, 20);
    // Only the one blank after type separates; the second stays as the first character of the
    // text.
    ASSERT_TRUE(ScriptLine::Read("type  two\twords ", line, error)) << error;
    EXPECT_EQ(line.first, " two\twords ") << "the text typed keeps its blanks";
}

}  // namespace
