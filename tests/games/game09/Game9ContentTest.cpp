/*
 * Checks Game 9's food file first through its reader, then through the rule table, each time by
 * spoiling one thing in a playable file and comparing the whole message. The two levels catch
 * different faults here: the reader cases cover pictures and words used twice, the rule cases
 * cover the number of records, missing fields and pictures that are not emoji. The real file is
 * loaded as well, to see that its lists are complete and its words have sound.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "games/game09/Game9Content.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

/// A playable file: eight foods "f0".."f7", each with its own picture.
json Good() {
    const char* pictures[] = {"🍎", "🍌", "🍇", "🍓", "🍒", "🍉", "🍍", "🥕"};
    json file = {{"audioInstrucao", "Tap the word."}, {"comidas", json::array()}};
    for (int i = 0; i < 8; ++i) {
        const std::string word = "f" + std::to_string(i);
        file["comidas"].push_back({{"comida", pictures[i]}, {"palavra", word}, {"audiosGame9", word + "."}});
    }
    return file;
}

// Indexes in the pointer start at 0 and record numbers in the messages at 1: "/comidas/5/comida"
// is reported as record 6.
json GoodWith(const std::string& pointer, json value) { return With(Good(), pointer, std::move(value)); }

json GoodWithout(const std::string& pointer, const std::string& field) {
    return Without(Good(), pointer, field);
}

TEST(Game9ContentTest, TheShippedFileGivesEightFoodsWithSpokenWords) {
    Harness h;
    const auto content = Game9Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    // The three lists run in parallel, one entry per food, and the game uses one index for all of
    // them, so their sizes must agree.
    ASSERT_EQ(content.comidas.size(), 8u);
    ASSERT_EQ(content.palavras.size(), 8u);
    ASSERT_EQ(content.audiosGame9.size(), 8u);
    // The bound is low because each clip is a single word, not a sentence.
    for (const auto& audio : content.audiosGame9) EXPECT_GT(audio.length, 0.3) << audio.id;
}

struct BadCase {
    const char* name;
    const char* pointer;
    json value;
    const char* message;
};

class Game9ContentReadTest : public ::testing::TestWithParam<BadCase> {
protected:
    Harness h;
};

// Success of the reader is the failure here: reaching the line after Read means that no
// ContentError was thrown. A different exception is not caught and fails the case too.
TEST_P(Game9ContentReadTest, RefusesFoodsThatCannotBeTold) {
    try {
        const json file = GoodWith(GetParam().pointer, GetParam().value);
        Game9Content::Read(engine::ContentFile::Parse(Game9Content::kFile, file.dump()), h.Engine().Clips());
        ADD_FAILURE() << "read without a complaint";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Both cases repeat a value that an earlier record already holds. The banana belongs to index 1,
// so writing it at index 5 blames record 6 and names record 2 as the first owner.
INSTANTIATE_TEST_SUITE_P(
    Cases, Game9ContentReadTest,
    ::testing::Values(
        BadCase{"TwoFoodsWithOnePicture", "/comidas/5/comida", "🍌",
                R"(content/game09.json: record 6 of "comidas": field "comida": "🍌" is the comida of record 2 too)"},
        BadCase{"TwoBoardsWithOneWord", "/comidas/7/palavra", "f0",
                R"(content/game09.json: record 8 of "comidas": field "palavra": "f0" is the palavra of record 1 too)"}),
    [](const auto& info) { return std::string(info.param.name); });

/// Through the shipped table, so that these also show Game 9's rule is in it.
class Game9RuleTest : public testing::TestWithParam<RuleCase> {};

// An empty expected message stands for a file with nothing to report. The other cases need the
// exact text, including the record number and the value found.
TEST_P(Game9RuleTest, ChecksGame9File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// The ninth food has its own picture, word and recording, so the number of records is the one
// thing wrong with the file.
json NineFoods() {
    json file = Good();
    file["comidas"].push_back({{"comida", "🥥"}, {"palavra", "coconut"}, {"audiosGame9", "Coconut."}});
    return file;
}

// The missing instruction is removed with an empty pointer, which addresses the top level, so its
// message names no record.
const RuleCase kCases[] = {
    {"GoodGame09Passes", "content/game09.json", Good(), ""},
    {"NineFoods", "content/game09.json", NineFoods(),
     R"(content/game09.json: field "comidas": expected exactly 8 records, found 9)"},
    {"PictureIsNotAnEmoji", "content/game09.json", GoodWith("/comidas/2/comida", "grapes"),
     R"(content/game09.json: record 3 of "comidas": field "comida": expected an emoji picture, found "grapes")"},
    {"WordMissing", "content/game09.json", GoodWithout("/comidas/4", "palavra"),
     R"(content/game09.json: record 5 of "comidas": field "palavra": is missing)"},
    {"SpokenWordMissing", "content/game09.json", GoodWithout("/comidas/1", "audiosGame9"),
     R"(content/game09.json: record 2 of "comidas": field "audiosGame9": is missing)"},
    {"SpokenInstructionMissing", "content/game09.json", GoodWithout("", "audioInstrucao"),
     R"(content/game09.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game9RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
