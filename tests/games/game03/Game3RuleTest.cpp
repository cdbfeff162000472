/*
 * Runs complete game03.json documents through the shipped content rules and compares the reported
 * problem, word for word, with the expected one; an empty text means the file passes. Game03()
 * builds a good document, and each failing case spoils one thing in a fresh copy, so the cases
 * cannot affect each other.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

json Game03(int cards = 16) {
    json game = {{"audioInstrucao", "Find the pairs."},
                 {"Lista", json::array()},
                 {"Audio", json::array()},
                 {"AudioTakeCare", "Take care."},
                 {"audioFraseFinal", "Well done!"}};
    // k / 2 % 8 gives k = 0 and 1 the pair 0, and k = 14 and 15 the pair 7; past 16 cards it would
    // start again at 0. All cards share one text, which the good case expects this rule to accept,
    // although Game3Content::Read refuses a text used in two pairs.
    for (int k = 0; k < cards; ++k) game["Lista"].push_back({{"Frase", "Hello."}, {"ID", k / 2 % 8}, {"ImgPeca", "🌻"}});
    for (int id = 0; id < 8; ++id) game["Audio"].push_back("Hello. Hi.");
    return game;
}

json Game03With(const std::string& pointer, json value) { return With(Game03(), pointer, std::move(value)); }

json Game03Without(const std::string& field) {
    json game = Game03();
    game.erase(field);
    return game;
}

/// Through the shipped table, so that these also show Game 3's rule is in it.
class Game3RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game3RuleTest, ChecksGame3File) { EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message); }

// Values sit right at the limits: 15 cards for 16, pair 8 for a top of 7, seven lines for a
// minimum of 8.
const RuleCase kCases[] = {
    {"GoodGame03Passes", "content/game03.json", Game03(), ""},
    {"FifteenCards", "content/game03.json", Game03(15),
     R"(content/game03.json: field "Lista": expected exactly 16 records, found 15)"},
    {"PairNumberPastSeven", "content/game03.json", Game03With("/Lista/3/ID", 8),
     R"(content/game03.json: record 4 of "Lista": field "ID": expected a pair number from 0 to 7, found 8)"},
    {"PieceIsNotAnEmoji", "content/game03.json", Game03With("/Lista/0/ImgPeca", "sun"),
     R"(content/game03.json: record 1 of "Lista": field "ImgPeca": expected an emoji picture, found "sun")"},
    {"SevenPairLines", "content/game03.json", Game03With("/Audio", json::array({"A.", "B.", "C.", "D.", "E.", "F.", "G."})),
     R"(content/game03.json: field "Audio": expected at least 8 lines, found 7)"},
    {"ClosingSentenceMissing", "content/game03.json", Game03Without("audioFraseFinal"),
     R"(content/game03.json: field "audioFraseFinal": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game3RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
