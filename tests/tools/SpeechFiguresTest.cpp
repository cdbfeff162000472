/*
 * Checks how a run of speech recognition is scored and held against recorded figures. HeardWords
 * turns the text said and the text heard into comparable words; SpeechFigures::Of gathers them per
 * content file into a percentage of wrong words and collects the lines whose negative was lost;
 * RatchetProblems compares a new run with the recorded figures and returns a message for each
 * problem. The recorded lines are the base of the table, whose rows keep, change or add a line.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/engine/resource/TempFolder.hpp"
#include "tools/HeardWords.hpp"
#include "tools/SpeechFigures.hpp"

namespace {

using tools::HeardWords;
using tools::LineHeard;
using tools::RatchetProblems;
using tools::SpeechFigures;

// Both texts go through HeardWords, so the capitals and full stops of the script do not count
// against the recogniser.
LineHeard Line(const std::string& file, const std::string& said, const std::string& heard) {
    return {file, said, HeardWords(said), HeardWords(heard), 1};
}

/// Game 10 says two lines, ten words, and the recogniser gets one wrong; a clip of Game 5 loses its
/// negative. These are the figures recorded for them.
const std::vector<LineHeard> kRecorded{
    Line("content/game10.json", "You shouldn't go swimming.", "you shouldn't go swimming"),
    Line("content/game10.json", "You should tidy it up.", "you should tidy it out"),
    Line("content/game05.json", "Penguins can't fly.", "penguins can fly"),
};

TEST(SpeechFiguresTest, ARunsFiguresAreEachFilesShareOfWordsHeardWrongAndTheLinesWhoseNegativeIsLost) {
    const auto figures = SpeechFigures::Of(kRecorded);
    // Shares are percentages kept to one decimal: 11.11... becomes 11.1, and one wrong word of
    // three becomes 33.3.
    EXPECT_DOUBLE_EQ(figures.wordsHeardWrong.at("content/game10.json"), 11.1);  // 1 of 9 words
    EXPECT_DOUBLE_EQ(figures.wordsHeardWrong.at("content/game05.json"), 33.3);
    EXPECT_EQ(figures.negativesNotHeard, (std::set<std::string>{"Penguins can't fly."}));

    TempFolder folder;
    figures.Save(folder.Root() + "/figures.json");
    // What is read back must equal what was saved, or a later run would be held against other
    // figures.
    const auto loaded = SpeechFigures::Load(folder.Root() + "/figures.json");
    EXPECT_EQ(loaded.wordsHeardWrong, figures.wordsHeardWrong);
    EXPECT_EQ(loaded.negativesNotHeard, figures.negativesNotHeard);
}

struct RatchetCase {
    const char* name;
    std::vector<LineHeard> now;
    std::vector<std::string> problems;
};

class RatchetTest : public ::testing::TestWithParam<RatchetCase> {};

TEST_P(RatchetTest, HoldsARunAgainstTheRecordedFigures) {
    const auto recorded = SpeechFigures::Of(kRecorded);
    // The lines are passed beside their figures because the message for a lost negative quotes
    // what was heard, not just what was said.
    EXPECT_EQ(RatchetProblems(recorded, SpeechFigures::Of(GetParam().now), GetParam().now), GetParam().problems);
}

// Copies lines out of kRecorded, which must stay defined above: such objects in one source file
// are initialised in order. Messages are compared in order too, the word share before the
// negative. The added crab line makes 2 wrong words of 6, still 33.3 %, so only its lost negative
// is reported; a file with no recorded figure is refused even at 0.0 %.
const RatchetCase kCases[] = {
    {"TheSameRunPasses", kRecorded, {}},
    {"FewerWordsWrongPass",
     {kRecorded[0], Line("content/game10.json", "You should tidy it up.", "you should tidy it up"), kRecorded[2]},
     {}},
    // Two wrong words of nine are 22.2 %, eleven points up.
    {"AShareThatRisesMoreThanThreePointsFails",
     {kRecorded[0], Line("content/game10.json", "You should tidy it up.", "you should tie it out"), kRecorded[2]},
     {"content/game10.json: 22.2 % of its words are heard wrong, more than 3 points above its recorded 11.1 %"}},
    {"ANegativeThatWasHeardAndNoLongerIsFails",
     {Line("content/game10.json", "You shouldn't go swimming.", "you should go swimming"), kRecorded[1], kRecorded[2]},
     {"content/game10.json: 22.2 % of its words are heard wrong, more than 3 points above its recorded 11.1 %",
      "content/game10.json: the negative of \"You shouldn't go swimming.\" is not heard (heard \"you should go "
      "swimming\")"}},
    // A negative recorded as lost may stay lost; one that is now heard is welcome.
    {"ANegativeRecordedAsLostMayStayLost",
     {kRecorded[0], kRecorded[1], Line("content/game05.json", "Penguins can't fly.", "penguins can't fly")},
     {}},
    {"ANewLineMustHaveItsNegativeHeard",
     {kRecorded[0], kRecorded[1], kRecorded[2],
      Line("content/game05.json", "Crabs can't fly.", "crabs can fly")},
     {"content/game05.json: the negative of \"Crabs can't fly.\" is not heard (heard \"crabs can fly\")"}},
    {"AFileWithoutAFigureFails",
     {kRecorded[0], kRecorded[1], kRecorded[2], Line("content/game16.json", "I'm a cook.", "i'm a cook")},
     {"content/game16.json: no figure is recorded for its 0.0 % of words heard wrong"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RatchetTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RatchetCase>& info) { return std::string(info.param.name); });

struct WordsCase {
    const char* text;
    std::vector<std::string> words;
};

/// Only a word heard as another counts as wrong: spelling, numbers and the recogniser's marks do not.
TEST(HeardWordsTest, ComparesWordsNotSpellings) {
    const WordsCase cases[] = {
        {"What's your favourite colour?", {"what's", "your", "favorite", "color"}},
        {"Jessica beat out more than 100 girls.", {"jessica", "beat", "out", "more", "than", "one", "hundred", "girls"}},
        {"Mr. Smith is 'old'.", {"mr", "smith", "is", "old"}},
        {"<s> you shouldn't(2) go [NOISE] swimming <sil> </s>", {"you", "shouldn't", "go", "swimming"}},
        {"It's 2024!", {"it's", "two", "thousand", "twenty", "four"}},
    };
    for (const auto& c : cases) EXPECT_EQ(HeardWords(c.text), c.words) << c.text;
    // A word replaced and a word left out cost one each: "tidy" heard as "tie", and "up" not
    // heard.
    EXPECT_EQ(tools::WordErrors(HeardWords("you should tidy it up"), HeardWords("you should tie it")), 2u);
}

}  // namespace
