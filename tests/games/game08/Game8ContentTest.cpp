/*
 * Checks Game 8's content at two levels: the reader that turns the JSON into places, and the rule
 * table that judges the raw file. Both kinds of bad case start from one playable file and spoil a
 * single thing in it, so the expected message can have just one cause. Messages are compared in
 * full, which makes their wording part of what is tested. One further test loads the real file
 * through the engine's resources and clips.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "games/game08/Game8Content.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

/// A playable file: eight places "w0".."w7", each with its own picture.
json Good() {
    const char* pictures[] = {"🏥", "🏫", "🏦", "🏨", "🚉", "🏟️", "📚", "🎦"};
    json file = {{"audioInstrucao", "Tap the odd piece."}, {"Lista", json::array()}};
    for (int i = 0; i < 8; ++i) {
        const std::string word = "w" + std::to_string(i);
        file["Lista"].push_back(
            {{"Imagem", pictures[i]}, {"Palavra", word}, {"Frase", "I go to the _____."}, {"Audio", "I go to the " + word + "."}});
    }
    return file;
}

// The pointer counts records from 0 while the messages count from 1, so a change at
// "/Lista/3/Imagem" is reported as record 4.
json GoodWith(const std::string& pointer, json value) { return With(Good(), pointer, std::move(value)); }

TEST(Game8ContentTest, TheShippedFileGivesEightPlacesWithSpokenSentences) {
    Harness h;
    const auto content = Game8Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    ASSERT_EQ(content.ListaImg.size(), 8u);
    ASSERT_EQ(content.Lista.size(), 8u);
    for (const auto& info : content.Lista) {
        EXPECT_NE(info.Frase.find("_____"), std::string::npos) << info.Frase;
        // The drop tests of the game rely on this second: a further drag has to fit inside the
        // recording.
        EXPECT_GT(info.Audio.length, 1.0) << info.Audio.id;
    }
}

struct BadCase {
    const char* name;
    const char* pointer;
    json value;
    const char* message;
};

class Game8ContentReadTest : public ::testing::TestWithParam<BadCase> {
protected:
    Harness h;
};

// Nothing thrown means the bad file was accepted, so the line after Read records a failure itself.
// Just ContentError is caught; another exception escapes and fails the case.
TEST_P(Game8ContentReadTest, RefusesPlacesThatCannotBePlayed) {
    try {
        const json file = GoodWith(GetParam().pointer, GetParam().value);
        Game8Content::Read(engine::ContentFile::Parse(Game8Content::kFile, file.dump()), h.Engine().Clips());
        ADD_FAILURE() << "read without a complaint";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The later of two equal records gets the blame and the earlier one is named as its twin: "w0" put
// at index 6 clashes with index 0, giving "record 7 ... of record 1 too".
INSTANTIATE_TEST_SUITE_P(
    Cases, Game8ContentReadTest,
    ::testing::Values(
        BadCase{"TwoPlacesWithOnePicture", "/Lista/3/Imagem", "🏫",
                R"(content/game08.json: record 4 of "Lista": field "Imagem": "🏫" is the Imagem of record 2 too)"},
        BadCase{"TwoPlacesWithOneWord", "/Lista/6/Palavra", "w0",
                R"(content/game08.json: record 7 of "Lista": field "Palavra": "w0" is the Palavra of record 1 too)"},
        BadCase{"SentenceWithoutTheGap", "/Lista/2/Frase", "I go to the bank.",
                R"(content/game08.json: record 3 of "Lista": field "Frase": needs the gap "_____" once)"},
        BadCase{"SentenceWithTwoGaps", "/Lista/2/Frase", "_____ and _____.",
                R"(content/game08.json: record 3 of "Lista": field "Frase": needs the gap "_____" once)"},
        BadCase{"RecordingSaysAnotherSentence", "/Lista/0/Audio", "I go to the park.",
                R"(content/game08.json: record 1 of "Lista": field "Audio": should say "I go to the w0.")"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty pointer means the whole document, which is how a top-level field such as
// "audioInstrucao" is taken out.
json GoodWithout(const std::string& pointer, const std::string& field) {
    return Without(Good(), pointer, field);
}

/// Through the shipped table, so that these also show Game 8's rule is in it.
class Game8RuleTest : public testing::TestWithParam<RuleCase> {};

// A case with an empty message expects the table to find no problem.
TEST_P(Game8RuleTest, ChecksGame8File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

json SevenPlaces() {
    json file = Good();
    file["Lista"].erase(7);
    return file;
}

const RuleCase kCases[] = {
    {"GoodGame08Passes", "content/game08.json", Good(), ""},
    {"SevenPlaces", "content/game08.json", SevenPlaces(),
     R"(content/game08.json: field "Lista": expected exactly 8 records, found 7)"},
    {"PictureIsNotAnEmoji", "content/game08.json", GoodWith("/Lista/4/Imagem", "bank"),
     R"(content/game08.json: record 5 of "Lista": field "Imagem": expected an emoji picture, found "bank")"},
    {"RecordingMissing", "content/game08.json", GoodWithout("/Lista/1", "Audio"),
     R"(content/game08.json: record 2 of "Lista": field "Audio": is missing)"},
    {"SpokenInstructionMissing", "content/game08.json", GoodWithout("", "audioInstrucao"),
     R"(content/game08.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game8RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
