#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

json Game01(int rounds = 12) {
    json game = {{"audioInstrucao", "Listen, then tap."}, {"rounds", json::array()}, {"cards", json::array()}};
    for (int i = 0; i < rounds; ++i)
        game["rounds"].push_back({{"palavra", {"red", "blue"}}, {"audioRodada", {"Red.", "Blue."}}});
    for (int i = 0; i < 14; ++i) game["cards"].push_back({{"palavra", "apple"}, {"figura", "🍎"}});
    game["cards"][1]["figura"] = "👩‍🚀";  // a joined emoji is one picture
    return game;
}

/// A good game 1 file with the value at `pointer` replaced.
json Game01With(const std::string& pointer, json value) { return With(Game01(), pointer, std::move(value)); }

// A removed field is reported as missing, which replacing its value could not show.
json Game01Without(const std::string& field) {
    json game = Game01();
    game.erase(field);
    return game;
}

/// Through the shipped table, so that these also show Game 1's rule is in it.
class Game1RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game1RuleTest, ChecksGame1File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

const RuleCase kCases[] = {
    {"GoodGame01Passes", "content/game01.json", Game01(), ""},
    // A play draws eight rounds of the bank, so that plays differ.
    {"TooFewRounds", "content/game01.json", Game01(11),
     R"(content/game01.json: field "rounds": expected at least 12 records, found 11)"},
    {"TooManyWords", "content/game01.json", Game01With("/rounds/2/palavra", {"a", "b", "c", "d", "e", "f"}),
     R"(content/game01.json: record 3 of "rounds": field "palavra": expected 2 to 5 words, found 6)"},
    {"LineMissingForAWord", "content/game01.json", Game01With("/rounds/0/audioRodada", {"Red."}),
     R"(content/game01.json: record 1 of "rounds": field "audioRodada": expected exactly 2 lines, found 1)"},
    {"SpokenInstructionMissing", "content/game01.json", Game01Without("audioInstrucao"),
     R"(content/game01.json: field "audioInstrucao": is missing)"},
    {"PictureIsNotAnEmoji", "content/game01.json", Game01With("/cards/4/figura", "apple"),
     R"(content/game01.json: record 5 of "cards": field "figura": expected an emoji picture, found "apple")"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game1RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
