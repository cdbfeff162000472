/*
 * Hands small JSON contents to the shipped rules and compares the checker's whole message with the
 * expected one. Each row of the table becomes a test of its own, and its content is built in
 * memory under the path it names.
 */
#include <gtest/gtest.h>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"

namespace {

using rule_case::RuleCase;

class SharedRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(SharedRulesTest, ChecksTheSharedFiles) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// In the score rows the other list is valid, so the message can come only from the field it names.
const RuleCase kCases[] = {
    {"BlankLine", "content/score.json", {{"AudiosCorretos", {"Well done!"}}, {"AudiosErros", {" "}}},
     R"(content/score.json: field "AudiosErros": line 1 is blank)"},
    {"NoLines", "content/score.json", {{"AudiosCorretos", {"Well done!"}}, {"AudiosErros", nlohmann::json::array()}},
     R"(content/score.json: field "AudiosErros": expected at least 1 line, found 0)"},
    {"NoWelcomeLine", "content/intro.json", {{"audioIntro", nlohmann::json::array()}},
     R"(content/intro.json: field "audioIntro": expected at least 1 line, found 0)"},
    {"StandardEffectMissing", kEffectsFile, rule_case::EffectsWithout("tick"),
     R"(content/effects.json: field "tick": is missing (the games play it))"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SharedRulesTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
