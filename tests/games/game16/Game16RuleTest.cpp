/*
 * Feeds the shipped content rule for game16.json one good document and several broken in a single
 * place, and compares the exact problem text. Game16 builds a valid document, Game16With replaces
 * one value in it by JSON pointer, and a row of kCases pairs a document with its expected message.
 * An empty message means that the document passes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

// Ten records is the least the rule accepts, so the default passes and Game16(9) is one short.
json Game16(int tvs = 10) {
    json game = {{"audioInstrucao", "Tap a TV and listen."}, {"Televisoes", json::array()}};
    for (int i = 0; i < tvs; ++i)
        game["Televisoes"].push_back({{"palavra", "a doctor"},
                                      {"figura", "🧑‍⚕️"},
                                      {"imagemCorreta", "🏥"},
                                      {"Audio", "I work in a hospital."},
                                      {"audioPalavra", "I'm a doctor."}});
    return game;
}

json Game16With(const std::string& pointer, json value) { return With(Game16(), pointer, std::move(value)); }

/// Through the shipped table, so that these also show Game 16's rule is in it.
class Game16RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game16RuleTest, ChecksGame16File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// Pointers count records from 0 but messages count from 1, so a bad value at /Televisoes/3/figura
// is reported as record 4.
const RuleCase kCases[] = {
    {"GoodGame16Passes", "content/game16.json", Game16(), ""},
    {"TooFewTVs", "content/game16.json", Game16(9),
     R"(content/game16.json: field "Televisoes": expected at least 10 records, found 9)"},
    {"PictureIsNotAnEmoji", "content/game16.json", Game16With("/Televisoes/3/figura", "doctor"),
     R"(content/game16.json: record 4 of "Televisoes": field "figura": expected an emoji picture, found "doctor")"},
    {"SolvedPictureIsNotAnEmoji", "content/game16.json", Game16With("/Televisoes/0/imagemCorreta", ""),
     R"(content/game16.json: record 1 of "Televisoes": field "imagemCorreta": expected an emoji picture, found "")"},
    {"RecordingMissing", "content/game16.json", Game16With("/Televisoes/5/Audio", " "),
     R"(content/game16.json: record 6 of "Televisoes": field "Audio": is blank)"},
    {"PersonMissing", "content/game16.json", [] {
         // Game16With needs a value to put in, so a field is removed by a lambda called on the
         // spot. A missing field and a blank one give different messages.
         json game = Game16();
         game["Televisoes"][2].erase("palavra");
         return game;
     }(),
     R"(content/game16.json: record 3 of "Televisoes": field "palavra": is missing)"},
    {"InstructionMissing", "content/game16.json", [] {
         json game = Game16();
         game.erase("audioInstrucao");
         return game;
     }(),
     R"(content/game16.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game16RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
