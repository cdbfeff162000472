/*
 * Runs the shipped content rules on Game 15 documents, from a good one to others with a single
 * fault: too few questions, a bad gap, wrong words, a bad picture or a missing text. Each case
 * carries its document and the exact message expected, with an empty message for the good one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

// The default of 10 is the least the rule accepts. It is a lower limit and not a fixed number as
// in Game 14, so there is no case for too many. Identical questions pass.
json Game15(int questions = 10) {
    json game = {{"audioInstrucao", "Drag the right word."},
                 {"celebridade", "Mia Rivers"},
                 {"figuraCelebridade", "👩‍🎤"},
                 {"Lista", json::array()}};
    for (int i = 0; i < questions; ++i)
        game["Lista"].push_back({{"Pergunta", "Do you go __________ on Sundays?"},
                                 {"Respostas", {"anywhere", "anything", "nobody"}},
                                 {"Audio", "Do you go anywhere on Sundays?"},
                                 {"figura", "🗺️"}});
    return game;
}

// Replaces the whole value at the pointer in a fresh document, so a list of two words takes the
// place of all three. Index 2 in the pointer is record 3 in the message.
json Game15With(const std::string& pointer, json value) { return With(Game15(), pointer, std::move(value)); }

/// Through the shipped table, so that these also show Game 15's rule is in it.
class Game15RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game15RuleTest, ChecksGame15File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// The gap has to occur exactly once, and none or two give the same message. The words must differ
// in any pair: "some", "any", "some" fails though its neighbours differ.
const RuleCase kCases[] = {
    {"GoodGame15Passes", "content/game15.json", Game15(), ""},
    {"TooFewQuestions", "content/game15.json", Game15(9),
     R"(content/game15.json: field "Lista": expected at least 10 records, found 9)"},
    {"NoGap", "content/game15.json", Game15With("/Lista/2/Pergunta", "Do you go anywhere?"),
     R"(content/game15.json: record 3 of "Lista": field "Pergunta": expected the gap "__________" once)"},
    {"TwoGaps", "content/game15.json", Game15With("/Lista/0/Pergunta", "__________ and __________?"),
     R"(content/game15.json: record 1 of "Lista": field "Pergunta": expected the gap "__________" once)"},
    {"TwoWords", "content/game15.json", Game15With("/Lista/4/Respostas", {"some", "any"}),
     R"(content/game15.json: record 5 of "Lista": field "Respostas": expected exactly 3 words, found 2)"},
    {"AWrongWordIsTheRightOne", "content/game15.json", Game15With("/Lista/1/Respostas", {"some", "any", "some"}),
     R"(content/game15.json: record 2 of "Lista": field "Respostas": the three words must differ)"},
    {"PictureIsNotAnEmoji", "content/game15.json", Game15With("/Lista/6/figura", "map"),
     R"(content/game15.json: record 7 of "Lista": field "figura": expected an emoji picture, found "map")"},
    {"SpokenQuestionMissing", "content/game15.json", Game15With("/Lista/0/Audio", ""),
     R"(content/game15.json: record 1 of "Lista": field "Audio": is blank)"},
    {"StarMissing", "content/game15.json", [] {
         json game = Game15();
         game.erase("celebridade");
         return game;
     }(),
     R"(content/game15.json: field "celebridade": is missing)"},
};

// Makes one test from each row, so a new case needs no more than a new row in the table.
INSTANTIATE_TEST_SUITE_P(Cases, Game15RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
