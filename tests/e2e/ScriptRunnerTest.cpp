/*
 * Drives the game with text scripts in the two ways the runner offers. Run plays a script and
 * writes failures, with their line numbers, and printed values to a report; Serve answers line by
 * line with "ok" or "fail". The fixture feeds both from strings and only notes the names of
 * screenshots. Most tests compare the text exactly, because a driver has to be able to parse it.
 * The last test reads script files and needs no game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/engine/resource/TempFolder.hpp"
#include "tests/support/Harness.hpp"

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    Harness h;
    std::vector<std::string> shots;
    // Built from `h.Engine()`, so `h` has to be declared above it. The handler notes the file name
    // and returns true, which makes the `shot` line hold without writing a picture.
    ScriptRunner runner{h.Engine(), [this](const std::string& file, std::string&) {
                            shots.push_back(file);
                            return true;
                        }};
    // Gathers over all the calls of Run in a test and is not cleared between them.
    std::ostringstream report;

    // True when every line held. A failing line does not end the script; it is added to `report`.
    bool Run(const std::string& script) {
        std::istringstream in(script);
        return runner.Run(in, report);
    }
    /// The answers to `script`, as a driver reads them.
    std::string Serve(const std::string& script, bool* held = nullptr) {
        std::istringstream in(script);
        std::ostringstream answers;
        const bool all = runner.Serve(in, answers);
        if (held) *held = all;
        return answers.str();
    }
    /// What `print objects` lists, by name.
    std::map<std::string, nlohmann::json> Shown() {
        // Keyed by name, so of two objects with the same name only the one listed last is kept.
        std::map<std::string, nlohmann::json> shown;
        const std::string answer = Serve("print objects\n");
        EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
        // The answer is "ok " and then JSON, hence the 3 here and below. With nothing after those
        // three characters there is nothing to parse, and an empty map lets the test fail on its
        // checks and not on an exception.
        if (answer.size() <= 3) return shown;
        const auto listed = nlohmann::json::parse(answer.substr(3));
        for (const auto& object : listed["objects"]) shown[object["name"].get<std::string>()] = object;
        return shown;
    }
    /// The object's centre as a script gives points: pixels from the top-left, y down.
    std::string PointOf(const std::string& path, float upBy = 0) {
        // The centre is measured from the bottom of the screen, so it is taken from the height. On
        // a screen 1080 high, a centre at 540 with `upBy` 150 gives 1080 - 540 - 150 = 390, which
        // is higher up; a negative `upBy` goes down.
        const glm::vec2 centre = engine::WorldCenter(h.Get(path));
        const float down = static_cast<float>(h.Engine().screenSize.y) - centre.y - upBy;
        return std::to_string(centre.x) + " " + std::to_string(down);
    }
    // Fills the store before loading the menu that lists the profiles. For two profiles the value
    // is "|Aluno1#N|Aluno2#N".
    void OpenProfileList(int profiles) {
        std::string saves;
        for (int i = 1; i <= profiles; ++i) saves += "|Aluno" + std::to_string(i) + "#N";
        h.Store().SetString("Saves", saves);
        h.Load("Main");
        h.Steps(1);
    }
};

TEST_F(ScriptRunnerTest, AScriptPlaysTheMenusAndChecksWhatItSees) {
    h.Load("Intro");
    // The name has a space in it: `type` and `expect key` take the rest of the line as it stands,
    // while `expect missing` is given its key in quotes.
    const bool held = Run(R"(# a new 2D profile opens the games menu
wait 14.1
expect scene Main
click Nome
type Ana Maria
expect interactable Delete false
expect interactable Play true
click With3D
expect text com3d [       ]  With 3D
click Play

expect scene Games
expect key Saves |Ana Maria#N
expect missing "Ana Maria_Game_1"
expect active Check1 false
shot games.png
click BtnGame2
expect text Info Listen to the questions, aim and shoot at the correct balloons.
)");
    EXPECT_TRUE(held) << report.str();
    EXPECT_EQ(report.str(), "");
    EXPECT_EQ(shots, std::vector<std::string>{"games.png"});
}

TEST_F(ScriptRunnerTest, AFailedLineIsReportedWithWhatWasSeen) {
    h.Load("Main");
    const bool held = Run(R"(click Nome
type Maria
expect scene Games
expect text Nome Mario
click Nowhere
expect key Saves |Maria#S
expect interactable Play false
expect active Nome false
click Play
expect missing "Saves"
jump
)");
    EXPECT_FALSE(held);
    EXPECT_EQ(report.str(),
              "line 3: expect scene Games\n  the topmost scene is \"Main\"\n"
              "line 4: expect text Nome Mario\n  the text is \"Maria\"\n"
              "line 5: click Nowhere\n  there is no object \"Nowhere\"\n"
              "line 6: expect key Saves |Maria#S\n  the key is missing\n"
              "line 7: expect interactable Play false\n  the button is interactable\n"
              "line 8: expect active Nome false\n  the object is active\n"
              "line 10: expect missing \"Saves\"\n  the key holds \"|Maria#S\" (string)\n"
              "line 11: jump\n  unknown action \"jump\"\n");
}

TEST_F(ScriptRunnerTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    h.Load("Main");
    // The literal is split after the mark because the "e" of "expect" is a hex digit and would be
    // read as part of \xBF. The lines also end in \r\n, which must not become part of the last
    // word.
    EXPECT_TRUE(Run("\xEF\xBB\xBF" "expect scene Main\r\nexpect active Nome true\r\n")) << report.str();
}

TEST_F(ScriptRunnerTest, AWaitThatIsNoSaneNumberOfSecondsIsAnErrorOfItsLine) {
    h.Load("Main");
    // Covers values that are not finite, too large, negative, followed by a letter, left out, or
    // just above the limit of 3600. The two lines at the end are valid and add nothing to the
    // report, so the script does go on after the errors.
    const bool held = Run("wait nan\nwait inf\nwait 1e10\nwait -1\nwait 2s\nwait\nwait 3600.5\nrelease 10 1e300\n"
                          "wait 0.5\nexpect scene Main\n");
    EXPECT_FALSE(held);
    const std::string wait = "\n  wait needs a number of seconds from 0 to 3600\n";
    EXPECT_EQ(report.str(), "line 1: wait nan" + wait + "line 2: wait inf" + wait + "line 3: wait 1e10" + wait +
                                "line 4: wait -1" + wait + "line 5: wait 2s" + wait + "line 6: wait" + wait +
                                "line 7: wait 3600.5" + wait +
                                "line 8: release 10 1e300\n  release needs X and Y in pixels from the top-left of "
                                "the screen\n");
}

TEST_F(ScriptRunnerTest, PrintLinesWriteWhatTheGameShowsAmongTheFailures) {
    h.Load("Main");
    h.Store().SetInt("Ana_Grana", 20);
    h.Store().SetFloat("Ana_Volume", 0.5f);
    const bool held = Run(R"(print scene
click Nome
type Maria
print text Nome
print active Play
print active Check1
print text Nowhere
print key Saves
print key Ana_Grana
print key Ana_Volume
click With3D
click Play
print scene
print key Saves
)");
    EXPECT_FALSE(held);
    // Printed values stand bare, while failures carry their line number. A key that is not stored
    // prints "missing" and is no failure; what makes the run fail are the two objects that do not
    // exist. Stored strings are printed in quotes and numbers without.
    EXPECT_EQ(report.str(), "Main\nMaria\ntrue\nline 6: print active Check1\n  there is no object \"Check1\"\n"
                            "line 7: print text Nowhere\n  there is no object \"Nowhere\"\n"
                            "missing\n20\n0.5\nGames\n\"|Maria#N\"\n");
}

TEST_F(ScriptRunnerTest, ServedLinesAreEachAnsweredAndCommentsAreNot) {
    h.Load("Main");
    bool held = true;
    // Eight lines go in and six answers come out: the comment and the blank line get none, so a
    // driver must not wait for one after them.
    EXPECT_EQ(Serve("# a driver's session\n\nexpect scene Main\nprint scene\nexpect scene Games\njump\n"
                    "wait 2s\r\nprint text Titulo\n",
                    &held),
              "ok\nok Main\nfail the topmost scene is \"Main\"\nfail unknown action \"jump\"\n"
              "fail wait needs a number of seconds from 0 to 3600\nok " +
                  h.Text("Titulo") + "\n");
    EXPECT_FALSE(held);
    // The result covers one call only, so the failures above do not count against this one.
    Serve("click Nome\nexpect active Nome true\n", &held);
    EXPECT_TRUE(held);
}

TEST_F(ScriptRunnerTest, AnAnswerStaysOnOneLine) {
    // Backslashes are doubled as well as line breaks escaped, so a real line break can be told
    // from a backslash followed by an "n" in the text.
    EXPECT_EQ(ScriptRunner::OneLine("two\nlines, one \\ back"), "two\\nlines, one \\\\ back");
    h.Load("Main");
    h.Get("Titulo").GetComponent<engine::TextLabel>()->text = "Welcome!\r\nSkate \\ play.";
    EXPECT_EQ(Serve("print text Titulo\nexpect text Titulo Hello\nprint scene\n"),
              "ok Welcome!\\r\\nSkate \\\\ play.\n"
              "fail the text is \"Welcome!\\r\\nSkate \\\\ play.\"\n"
              "ok Main\n");
}

TEST_F(ScriptRunnerTest, ALineTooLongToReadIsAnsweredAndTheNextOnesPlay) {
    h.Load("Main");
    const std::string endless(3 * ScriptRunner::kLongestLine, '\0');
    const std::string tooLong = "fail the line is longer than 1048576 bytes (1 MB); it was not played\n";
    bool held = true;
    // The second long line has no line break after it: the end of the input closes it, and it is
    // still answered.
    EXPECT_EQ(Serve("print scene\n" + endless + "\nprint scene\n" + endless, &held),
              "ok Main\n" + tooLong + "ok Main\n" + tooLong);
    EXPECT_FALSE(held);
    // Exactly at the limit and made of spaces, so it is read as a blank line, which gets no answer
    // and does not fail.
    const std::string longest(ScriptRunner::kLongestLine, ' ');
    EXPECT_EQ(Serve(longest + "\nprint scene\n", &held), "ok Main\n") << "a line of the longest length is read";
    EXPECT_TRUE(held);
}

TEST_F(ScriptRunnerTest, PrintKeyAnswersAStoredFloatExactly) {
    // The answers are short decimals that read back as the same float. 1234.5678f is held as about
    // 1234.56775, so "1234.5677" is enough to name it.
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0.5"}, {599.98f, "599.98"}, {1234.5678f, "1234.5677"}, {0.1f, "0.1"}, {16777216.f, "16777216"},
        {-0.3f, "-0.3"}, {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"}, {0.f, "0"},
    };
    for (const auto& [value, answer] : cases) {
        h.Store().SetFloat("Alice_Z", value);
        EXPECT_EQ(Serve("print key Alice_Z\n"), std::string("ok ") + answer + "\n") << answer;
        // Checks the table itself: the expected text has to convert back to the very value that
        // was stored.
        EXPECT_EQ(std::strtof(answer, nullptr), value) << answer;
    }
}

TEST_F(ScriptRunnerTest, PrintObjectsListsWhatCanBePressedOrDraggedWhereItIsOnTheScreen) {
    OpenProfileList(12);
    auto shown = Shown();
    for (const char* name : {"Nome", "Play", "Delete", "With3D", "Quit", "Lang0", "Janela", "SS_1"})
        EXPECT_EQ(shown.count(name), 1u) << name << " is pressed, typed into or dragged";
    for (const char* name : {"Titulo", "PraceNome", "Pai", "txtPergunta"})
        EXPECT_EQ(shown.count(name), 0u) << name << " cannot be pressed, or is not shown";
    EXPECT_EQ(shown["Play"]["path"], "Canvas/Cartao/Play");
    EXPECT_EQ(shown["Play"]["text"], "Play");
    EXPECT_EQ(shown["SS_1"]["text"], "Aluno1");
    // A button that cannot be pressed yet is still listed, with `interactable` saying so.
    EXPECT_EQ(shown["Play"]["interactable"], false) << "no name is typed yet";

    // The rectangle's centre, released on, is the object's own: the name field takes the typing.
    const auto& field = shown["Nome"];
    // `x` and `y` are the rectangle's top-left corner, so half the size is added: an `x` of 100
    // with a width of 400 gives 300.
    const double x = field["x"].get<double>() + field["width"].get<double>() / 2;
    const double y = field["y"].get<double>() + field["height"].get<double>() / 2;
    EXPECT_TRUE(Run("release " + std::to_string(x) + " " + std::to_string(y) + "\ntype Maria\nexpect text Nome Maria\n"))
        << report.str();
    // Asks again, because the map read earlier keeps the state from before the typing.
    EXPECT_EQ(Shown()["Play"]["interactable"], true);
}

TEST_F(ScriptRunnerTest, PrintObjectsShowsTheCardsOfGame1WithTheirWordsOnceTheGameStarts) {
    Estaticos3D::Logado = "Lucas";
    Estaticos3D::COM3D = "N";
    h.Load("Game1");
    EXPECT_EQ(Shown().count("Card0"), 0u);
    EXPECT_TRUE(Run("click Start\n")) << report.str();
    auto shown = Shown();
    // Cards count from 0, so this is the fourteenth.
    EXPECT_EQ(shown.count("Card13"), 1u);
    EXPECT_EQ(shown["Card0"]["text"], h.Text("Card0"));
    EXPECT_FALSE(shown["Card0"]["text"].get<std::string>().empty());
}

TEST_F(ScriptRunnerTest, ThePointerGoesDownMovesAndUpAtPointsFromTheTopLeft) {
    OpenProfileList(12);
    // How far the list of entries has moved; it grows as they go up.
    const auto scrolled = [&] { return h.Get("Pai").rect->anchoredPosition.y; };
    // Up the screen by 300 pixels: the entries follow the finger up.
    ASSERT_TRUE(Run("down " + PointOf("Janela") + "\nmove " + PointOf("Janela", 150) + "\nmove " +
                    PointOf("Janela", 300) + "\nup " + PointOf("Janela", 300) + "\n"))
        << report.str();
    const float byLines = scrolled();
    EXPECT_GT(byLines, 0);
    // A drag to a point does the same, back and forth.
    ASSERT_TRUE(Run("drag Janela " + PointOf("Janela", -300) + "\n")) << report.str();
    // Dragging down by the same 300 pixels brings the list back to exactly 0, so the next drag
    // starts where the first one did and the distances can be compared.
    EXPECT_EQ(scrolled(), 0);
    ASSERT_TRUE(Run("drag Janela " + PointOf("Janela", 300) + "\n")) << report.str();
    EXPECT_FLOAT_EQ(scrolled(), byLines);
    EXPECT_EQ(h.TopScene(), "Main") << "a drag over the entries opens none";
}

TEST(ScriptFileTest, AFolderOrAMissingFileIsNoScript) {
    TempFolder folder;
    std::string error;
    // The result tests false on failure, with `error` naming the path, and otherwise compares as
    // the file's text. A folder gets a message of its own.
    EXPECT_FALSE(ScriptRunner::ReadFile(folder.Root(), error));
    EXPECT_EQ(error, "the script " + folder.Root() + " is a folder, not a file");
    EXPECT_FALSE(ScriptRunner::ReadFile(folder.Root() + "/none.txt", error));
    EXPECT_EQ(error, "the script " + folder.Root() + "/none.txt cannot be read");
    folder.Write("play.txt", "wait 1\n");
    EXPECT_EQ(ScriptRunner::ReadFile(folder.Root() + "/play.txt", error), "wait 1\n");
}

}  // namespace
