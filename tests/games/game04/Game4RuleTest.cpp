/*
 * Puts whole game04.json documents through the shipped content rules and expects either no
 * problem, shown by an empty message, or one exact text. Game4() supplies a valid document of ten
 * records, and the cases change its length, replace one value through a JSON pointer or drop a
 * field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

json Game4(int sentences = 10) {
    json game = {{"audioInstrucao", "Shoot the ball with the missing word."}, {"banco", json::array()}};
    // Every record is the same sentence, and the good case still has to pass, so this rule does
    // not ask for ten different sentences.
    for (int i = 0; i < sentences; ++i)
        game["banco"].push_back({{"frase", "I'm going to see a _____ on Broadway."},
                                 {"alternativas", {"musical", "plays", "played", "music"}},
                                 {"fraseCompleta", "I'm going to see a musical on Broadway."},
                                 {"Audio", "I'm going to see a musical on Broadway."}});
    return game;
}

// Game4() is built anew for each call, so a case carries only its own change.
json Game4With(const std::string& pointer, json value) { return With(Game4(), pointer, std::move(value)); }

/// Through the shipped table, so that these also show Game 4's rule is in it.
class Game4RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game4RuleTest, ChecksGame4File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// Nine and eleven sentences pin the count from both sides, as no gap and two gaps do for "_____".
// Pointers count from 0 and messages from 1: "/banco/6/fraseCompleta" is record 7. There the first
// word, "musical", must fill the gap, so "a play" is refused and the message quotes the expected
// sentence. An empty "Audio" is reported as blank, which differs from a field that is missing.
const RuleCase kCases[] = {
    {"GoodGame4Passes", "content/game04.json", Game4(), ""},
    {"NineSentences", "content/game04.json", Game4(9),
     R"(content/game04.json: field "banco": expected exactly 10 records, found 9)"},
    {"ElevenSentences", "content/game04.json", Game4(11),
     R"(content/game04.json: field "banco": expected exactly 10 records, found 11)"},
    {"NoGap", "content/game04.json", Game4With("/banco/2/frase", "I'm going to see a musical."),
     R"(content/game04.json: record 3 of "banco": field "frase": expected the gap "_____" once)"},
    {"TwoGaps", "content/game04.json", Game4With("/banco/0/frase", "_____ and _____."),
     R"(content/game04.json: record 1 of "banco": field "frase": expected the gap "_____" once)"},
    {"ThreeWords", "content/game04.json", Game4With("/banco/4/alternativas", {"musical", "plays", "played"}),
     R"(content/game04.json: record 5 of "banco": field "alternativas": expected exactly 4 words, found 3)"},
    {"AWrongWordIsTheRightOne", "content/game04.json",
     Game4With("/banco/1/alternativas", {"musical", "plays", "musical", "music"}),
     R"(content/game04.json: record 2 of "banco": field "alternativas": the four words must differ)"},
    {"CompleteSentenceWithAnotherWord", "content/game04.json",
     Game4With("/banco/6/fraseCompleta", "I'm going to see a play on Broadway."),
     R"(content/game04.json: record 7 of "banco": field "fraseCompleta": expected the sentence with its first word in the gap: "I'm going to see a musical on Broadway.")"},
    {"SpokenSentenceMissing", "content/game04.json", Game4With("/banco/9/Audio", ""),
     R"(content/game04.json: record 10 of "banco": field "Audio": is blank)"},
    {"InstructionMissing", "content/game04.json", [] {
         // The lambda is called on the spot to give the case its document. It needs a named copy
         // because erase changes the object in place and does not return it.
         json game = Game4();
         game.erase("audioInstrucao");
         return game;
     }(),
     R"(content/game04.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game4RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
