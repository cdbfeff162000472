/*
 * Runs Game 11 content files through the shipped content rules and compares the problem found with
 * an exact message. A valid file of eight questions must give an empty message; the other cases
 * shorten it or put one other value into it by JSON pointer. Messages count records from 1 where
 * pointers count from 0.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

json Game11(int questions = 8) {
    json game = {{"audioInstrucao", "Listen and answer."}, {"Lista", json::array()}};
    // The records are all alike, which this rule accepts. Their tiles join with spaces, but with
    // none before the full stop, to give the sentence.
    for (int i = 0; i < questions; ++i)
        game["Lista"].push_back({{"FraseCompleta", "I am going to swim."},
                                 {"Letras", {"I", "am", "going", "to", "swim", "."}},
                                 {"AudioPergunta", "What are you going to do?"},
                                 {"AudioResposta", "I am going to swim."}});
    return game;
}

json Game11With(const std::string& pointer, json value) { return With(Game11(), pointer, std::move(value)); }

/// Through the shipped table, so that these also show Game 11's rule is in it.
class Game11RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game11RuleTest, ChecksGame11File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

const RuleCase kCases[] = {
    {"GoodGame11Passes", "content/game11.json", Game11(), ""},
    {"TooFewQuestions", "content/game11.json", Game11(7),
     R"(content/game11.json: field "Lista": expected at least 8 records, found 7)"},
    {"TilesSpellAnotherSentence", "content/game11.json", Game11With("/Lista/2/FraseCompleta", "I am going to swim ."),
     R"(content/game11.json: record 3 of "Lista": field "Letras": the tiles spell "I am going to swim.", not the sentence)"},
    {"NoFullStopTileAtTheEnd", "content/game11.json", Game11With("/Lista/0/Letras", {"I", "am", "going", "to", "swim."}),
     R"(content/game11.json: record 1 of "Lista": field "Letras": the last tile must be ".")"},
    {"ATileOfTwoWords", "content/game11.json", Game11With("/Lista/0/Letras", {"I am", "going", "to", "swim", "."}),
     R"(content/game11.json: record 1 of "Lista": field "Letras": "I am" is more than one word)"},
    {"TooManyTilesForTheBox", "content/game11.json",
     Game11With("/Lista/1/Letras", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "."}),
     R"(content/game11.json: record 2 of "Lista": field "Letras": expected 3 to 10 tiles, found 11)"},
    {"SpokenAnswerMissing", "content/game11.json", Game11With("/Lista/4/AudioResposta", ""),
     R"(content/game11.json: record 5 of "Lista": field "AudioResposta": is blank)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game11RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
