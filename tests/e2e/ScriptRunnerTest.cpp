#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.hpp"
#include "tests/engine/resource/TempFolder.hpp"
#include "tests/support/Harness.hpp"

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    Harness h;
    std::vector<std::string> shots;
    ScriptRunner runner{h.Engine(), [this](const std::string& file, std::string&) {
                            shots.push_back(file);
                            return true;
                        }};
    std::ostringstream report;

    bool Run(const std::string& script) {
        std::istringstream in(script);
        return runner.Run(in, report);
    }
};

TEST_F(ScriptRunnerTest, AScriptPlaysTheMenusAndChecksWhatItSees) {
    h.Load("Intro");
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
    EXPECT_TRUE(Run("\xEF\xBB\xBF" "expect scene Main\r\nexpect active Nome true\r\n")) << report.str();
}

TEST_F(ScriptRunnerTest, AWaitThatIsNoSaneNumberOfSecondsIsAnErrorOfItsLine) {
    h.Load("Main");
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

TEST(ScriptFileTest, AFolderOrAMissingFileIsNoScript) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(ScriptRunner::ReadFile(folder.Root(), error));
    EXPECT_EQ(error, "the script " + folder.Root() + " is a folder, not a file");
    EXPECT_FALSE(ScriptRunner::ReadFile(folder.Root() + "/none.txt", error));
    EXPECT_EQ(error, "the script " + folder.Root() + "/none.txt cannot be read");
    folder.Write("play.txt", "wait 1\n");
    EXPECT_EQ(ScriptRunner::ReadFile(folder.Root() + "/play.txt", error), "wait 1\n");
}

}  // namespace
