#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.hpp"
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

}  // namespace
