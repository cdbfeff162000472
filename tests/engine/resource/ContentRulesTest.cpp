/*
 * Checks content files against a table of rules and against the clips they refer to. Each table
 * case goes through rule_case::Problem, whose result is compared with the expected message, empty
 * where the file should pass. The other tests call the search for missing files and the search for
 * clips directly, on a temporary folder and on parsed content.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resource/ContentRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/engine/resource/TempFolder.hpp"

namespace {

using engine::ContentFile;
using nlohmann::json;
using rule_case::RuleCase;

// The noun is given in the singular and the message makes the plural: three entries give "expected
// 1 to 2 lines, found 3".
void CheckLines(const ContentFile& file) { engine::Texts(file, "lines", engine::Between(1, 2), "line"); }

/// A table of this test's own: the engine names no shipped file.
const engine::ContentRules kRules = {
    {"content/a.json", false, CheckLines},
    {"content/draft.json", true, CheckLines},
    {"content/b.json", false, CheckLines},
};

class ContentRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(ContentRulesTest, ChecksFileRulesAndClipReferences) {
    EXPECT_EQ(rule_case::Problem(kRules, GetParam()), GetParam().message);
}

// The first two cases hold the same three lines and differ in the file name, so only the rule
// table can tell them apart. The other three use names outside the table: clip references are
// checked there too.
const RuleCase kCases[] = {
    {"RuleOfItsFileRuns", "content/a.json", {{"lines", {"a", "b", "c"}}},
     R"(content/a.json: field "lines": expected 1 to 2 lines, found 3)"},
    {"FileWithoutRulePasses", "content/other.json", {{"lines", {"a", "b", "c"}}}, ""},
    {"UnknownEffect", "content/intro.json", {{"audioIntro", {"Hello!", "fx:boom"}}},
     R"(content/intro.json: field "audioIntro": "fx:boom" names no effect of content/effects.json)"},
    {"CurlyApostrophe", "content/intro.json", {{"audioIntro", {"Let’s go!"}}},
     "content/intro.json: field \"audioIntro\": \"Let’s go!\" is not a line to speak "
     "(plain English text: write ' not ’, no accents)"},
    {"ClipKeyHoldsNumber", "content/other.json", {{"items", {{{"audioName", 3}}}}},
     "content/other.json: record 1 of \"items\": field \"audioName\": "
     "expected a line to speak or \"fx:NAME\", or a list of them"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContentRulesTest, testing::ValuesIn(kCases), rule_case::Name);

TEST(ContentRulesFilesTest, RequiredFilesMissingAreListedInTableOrderAndOptionalOnesSkipped) {
    TempFolder data;
    EXPECT_EQ(engine::MissingRequiredFiles(kRules, engine::Resources(data.Root())),
              (std::vector<std::string>{"content/a.json", "content/b.json"}));
    // An empty object is enough here: it has no "lines", yet the error expected below is the
    // absence of b.json.
    data.Write("content/a.json", "{}");
    try {
        engine::CheckRequiredFiles(kRules, engine::Resources(data.Root()));
        ADD_FAILURE() << "content/b.json is required";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), "content/b.json: file is missing");
    }
}

TEST(ClipReferencesTest, FindsEveryAudioKeyAtAnyDepthWithItsPlace) {
    const auto file = ContentFile::Parse("content/x.json", R"({
      "AudiosCorretos": ["Well done!"],
      "audioTitle": "fx:pop",
      "title": "not a clip",
      "rounds": [{"palavra": ["cat"], "audioRodada": ["Cat."]}],
      "texts": {"audioHelp": "Drag the cat."}
    })");
    // The record of each reference builds an error with the clip's text as its message, so one
    // string shows both place and text.
    std::vector<std::string> found;
    for (const auto& reference : engine::ClipReferences(file, "content/effects.json"))
        found.push_back(reference.record.Error(reference.field, reference.text).what());
    // Keys come in byte order, capitals first, and not as the text lists them.
    EXPECT_EQ(found, (std::vector<std::string>{
                         R"(content/x.json: field "AudiosCorretos": Well done!)",
                         R"(content/x.json: field "audioTitle": fx:pop)",
                         R"(content/x.json: record 1 of "rounds": field "audioRodada": Cat.)",
                         R"(content/x.json: field "texts": field "audioHelp": Drag the cat.)",
                     }));
}

TEST(ClipReferencesTest, EffectsFileNamesEachOfItsEffects) {
    const auto effects = rule_case::Effects();
    const auto references = engine::ClipReferences(effects, effects.File());
    // Calling front() on an empty list is undefined, so the test has to stop here if nothing was
    // found.
    ASSERT_FALSE(references.empty());
    // In the effects file the keys themselves are the names: "click" gives "fx:click".
    EXPECT_EQ(references.front().text, "fx:click");
    EXPECT_EQ(references.front().field, "click");
}

}  // namespace
