/*
 * Runs the shipped content rules on variants of a game 14 file and compares the reported problem
 * with the expected text. The cases start from a valid file and spoil one thing in it, so the
 * message can be traced to that edit. An empty expected message means that the file must pass.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

// Builds a valid file. Twelve rounds is the least the rule accepts, so Game14(11) falls just
// short. The rounds are copies of one another, which the rule allows: GoodGame14Passes expects no
// problem.
json Game14(int rounds = 12) {
    json game = {{"audioInstrucao", "Listen, then drag the box to the photo."}, {"infoRodadas", json::array()}};
    for (int i = 0; i < rounds; ++i)
        game["infoRodadas"].push_back({{"imgPainel", {"👱‍♀️", "👩‍🦰", "👩‍🦳"}},
                                       {"audioRodada", "She has got long red hair."},
                                       {"frase", "She has got long red hair."}});
    return game;
}

// Edits a fresh valid file at a JSON pointer. Pointers count from 0 and messages from 1:
// /infoRodadas/2/imgPainel/1 is reported as record 3, picture 2.
json Game14With(const std::string& pointer, json value) { return With(Game14(), pointer, std::move(value)); }

/// Through the shipped table, so that these also show Game 14's rule is in it.
class Game14RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game14RuleTest, ChecksGame14File) {
    // The whole message is compared, so rewording a rule's text means changing the case here too.
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

const RuleCase kCases[] = {
    {"GoodGame14Passes", "content/game14.json", Game14(), ""},
    // A play draws eight rounds of the bank, so that plays differ.
    {"TooFewRounds", "content/game14.json", Game14(11),
     R"(content/game14.json: field "infoRodadas": expected at least 12 records, found 11)"},
    {"TwoPhotos", "content/game14.json", Game14With("/infoRodadas/3/imgPainel", {"🌅", "🌃"}),
     R"(content/game14.json: record 4 of "infoRodadas": field "imgPainel": expected exactly 3 pictures, found 2)"},
    {"PhotoIsNotAnEmoji", "content/game14.json", Game14With("/infoRodadas/2/imgPainel/1", "city"),
     R"(content/game14.json: record 3 of "infoRodadas": field "imgPainel": picture 2: expected an emoji picture, found "city")"},
    {"AWrongPhotoIsTheRightOne", "content/game14.json", Game14With("/infoRodadas/0/imgPainel", {"🌅", "🌃", "🌃"}),
     R"(content/game14.json: record 1 of "infoRodadas": field "imgPainel": the three photos must differ)"},
    {"RecordingMissing", "content/game14.json", Game14With("/infoRodadas/6/audioRodada", ""),
     R"(content/game14.json: record 7 of "infoRodadas": field "audioRodada": is blank)"},
    {"SentenceBlank", "content/game14.json", Game14With("/infoRodadas/1/frase", " "),
     R"(content/game14.json: record 2 of "infoRodadas": field "frase": is blank)"},
    {"InstructionMissing", "content/game14.json", [] {
         // A missing field needs its key erased; setting a blank value would test a different
         // message.
         json game = Game14();
         game.erase("audioInstrucao");
         return game;
     }(),
     R"(content/game14.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game14RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
