/*
 * Checks how ScriptLine::Read turns one line of text into an action with its object names and
 * point, or into an error message. The accepted pointer and print lines and the refused ones are
 * tables walked by a loop, and each check prints the line's text so that a failure names its row.
 */
#include <gtest/gtest.h>

#include "app/ScriptLine.hpp"

namespace {

using Action = ScriptLine::Action;

// `first` is the dragged object's name, and empty for actions that take only a point.
struct PointerCase {
    const char* text;
    Action action;
    const char* first;
    float x, y;
};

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
        // A fresh line for each row, so no field can carry over from the row before.
        ScriptLine line;
        std::string error;
        ASSERT_TRUE(ScriptLine::Read(c.text, line, error)) << c.text << ": " << error;
        EXPECT_EQ(line.action, c.action) << c.text;
        EXPECT_EQ(line.first, c.first) << c.text;
        // Exact comparison works because the table's numbers, 1.5 included, have exact float
        // values.
        EXPECT_EQ(line.x, c.x) << c.text;
        EXPECT_EQ(line.y, c.y) << c.text;
    }
}

// "3D_1" starts with a digit and still has to be read as a name, and "Lixo" in second place makes
// the target an object instead of a point.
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

// Quotes keep a name with a blank together, as in the key "Ana Maria_Grana".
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

// Refused numbers include nan and inf, a number with trailing letters such as "2px", and one as
// large as 1e7. "drag Card0 10" counts as a drag to a point that lacks its Y, because a number
// follows the object.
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
    for (const auto& [text, wanted] : cases) {
        ScriptLine line;
        std::string error;
        EXPECT_FALSE(ScriptLine::Read(text, line, error)) << text;
        EXPECT_EQ(error, wanted) << text;
    }
}

}  // namespace
