/*
 * Feeds Game 10 content files to the shipped content rules and compares the problem reported with
 * an exact message. Game10 builds a valid file, Game10With puts one other value into it at a JSON
 * pointer, and the table holds each case's path, file and message, an empty message meaning that
 * the file passes. Pointers count records from 0 but messages count from 1, so a change at
 * /Lista/2 is reported as record 3.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

json Game10(int questions = 8) {
    json game = {{"audioInstrucao", "Tap the best advice."}, {"Lista", json::array()}};
    for (int i = 0; i < questions; ++i) {
        // The number keeps the advice of every record different, since the rule refuses a repeated
        // one; the situations are all alike and still pass.
        const std::string advice = "You should wear a coat number " + std::to_string(i) + ".";
        game["Lista"].push_back({{"Pergunta", "I'm cold."},
                                 {"AudioPergunta", "I'm cold."},
                                 {"figuraPergunta", "🥶"},
                                 {"RespostaCerta", advice},
                                 {"AudioResposta", advice},
                                 {"figuraResposta", "🧥"}});
    }
    return game;
}

json Game10With(const std::string& pointer, json value) { return With(Game10(), pointer, std::move(value)); }

/// Through the shipped table, so that these also show Game 10's rule is in it.
class Game10RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game10RuleTest, ChecksGame10File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// The counts 8 and 10 sit on the ends of the accepted range, 7 and 11 just outside it. When advice
// is shared, the later record is blamed: index 5 takes the text of index 1, and record 6 is named.
const RuleCase kCases[] = {
    {"EightQuestionsPass", "content/game10.json", Game10(), ""},
    {"TenQuestionsPass", "content/game10.json", Game10(10), ""},
    {"TooFewQuestions", "content/game10.json", Game10(7),
     R"(content/game10.json: field "Lista": expected 8 to 10 records, found 7)"},
    {"MoreThanTheBoardHolds", "content/game10.json", Game10(11),
     R"(content/game10.json: field "Lista": expected 8 to 10 records, found 11)"},
    {"AdviceWithoutShould", "content/game10.json", Game10With("/Lista/2/RespostaCerta", "Wear a coat."),
     R"(content/game10.json: record 3 of "Lista": field "RespostaCerta": expected advice with "should" or "shouldn't")"},
    {"TwoQuestionsShareTheirAdvice", "content/game10.json",
     Game10With("/Lista/5/RespostaCerta", "You should wear a coat number 1."),
     R"(content/game10.json: record 6 of "Lista": field "RespostaCerta": "You should wear a coat number 1." is the advice of another question too)"},
    {"PictureIsNotAnEmoji", "content/game10.json", Game10With("/Lista/4/figuraResposta", "coat"),
     R"(content/game10.json: record 5 of "Lista": field "figuraResposta": expected an emoji picture, found "coat")"},
    {"SpokenSituationMissing", "content/game10.json", Game10With("/Lista/0/AudioPergunta", ""),
     R"(content/game10.json: record 1 of "Lista": field "AudioPergunta": is blank)"},
    {"InstructionMissing", "content/game10.json", [] {
         // Game10With can only put a value in place, so a file without the key is built here by a
         // lambda that is called at once.
         json game = Game10();
         game.erase("audioInstrucao");
         return game;
     }(),
     R"(content/game10.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game10RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
