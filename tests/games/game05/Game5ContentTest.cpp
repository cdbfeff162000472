/*
 * Checks the content file of Game 5 in three ways: the shipped file is loaded through the engine's
 * resources and clips, altered files are read with Game5Content::Read, and others go through the
 * shipped rule table. The altered files start from one playable JSON value that differs from a
 * good file in a single place or in its number of animals, so a refusal can be traced to that one
 * change. The refusals compare the whole message text, which makes a reworded message in the
 * reader or the rule fail here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "games/game05/Game5Content.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

/// A playable file: `count` animals, each with its own picture and the answer "a<i>".
json Good(int count = 8) {
    // There are eleven pictures, so count may be at most 11; a larger one would read past the
    // array. Eleven is one more than the rule allows, and the pictures all differ, so
    // ElevenAnimals is refused for its length alone.
    const char* pictures[] = {"🐬", "🦈", "🐙", "🐢", "🐋", "🐧", "🐡", "🦀", "🦭", "🐠", "🦑"};
    json file = {{"audioInstrucao", "Tap a picture and choose the right word."}, {"Lista", json::array()}};
    for (int i = 0; i < count; ++i) {
        // The right answer stands first in Respostas and also fills the gap in Audio. Record 0
        // gets "a0" and the sentence "It can a0 well.", which is the text
        // RecordingSaysAWrongAnswer expects to be asked for.
        const std::string answer = "a" + std::to_string(i);
        file["Lista"].push_back({{"Img", pictures[i]},
                                 {"Pergunta", "It can _____ well."},
                                 {"Respostas", {answer, "b", "c"}},
                                 {"Audio", "It can " + answer + " well."}});
    }
    return file;
}

// Pointers count records from 0 while the messages count from 1, so changing "/Lista/4/Img" must
// be reported as record 5.
json GoodWith(const std::string& pointer, json value) { return With(Good(), pointer, std::move(value)); }

json GoodWithout(const std::string& pointer, const std::string& field) {
    return Without(Good(), pointer, field);
}

TEST(Game5ContentTest, TheShippedFileGivesTenAnimalsWithSpokenSentences) {
    Harness h;
    const auto content = Game5Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    ASSERT_EQ(content.Lista.size(), 10u);
    for (std::size_t i = 0; i < content.Lista.size(); ++i) {
        // ID must equal the record's place in the list, because the game uses that number both to
        // name a picture's button and to index Lista.
        const InfoGame5& info = content.Lista[i];
        EXPECT_EQ(info.ID, static_cast<int>(i));
        EXPECT_NE(info.Pergunta.find("_____"), std::string::npos) << info.Pergunta;
        EXPECT_GT(info.Audio.length, 1.0) << info.Audio.id;
    }
}

struct BadCase {
    const char* name;
    const char* pointer;
    json value;
    const char* message;
};

class Game5ContentReadTest : public ::testing::TestWithParam<BadCase> {
protected:
    Harness h;
};

// Leaving Read without an exception is a failure in itself. Only ContentError is caught, so
// another exception type also fails the test instead of passing for a refusal.
TEST_P(Game5ContentReadTest, RefusesAnimalsThatCannotBePlayed) {
    try {
        const json file = GoodWith(GetParam().pointer, GetParam().value);
        Game5Content::Read(engine::ContentFile::Parse(Game5Content::kFile, file.dump()), h.Engine().Clips());
        ADD_FAILURE() << "read without a complaint";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The octopus is already the picture at index 2, so putting it at index 5 must blame record 6 and
// name record 3 as the earlier owner.
INSTANTIATE_TEST_SUITE_P(
    Cases, Game5ContentReadTest,
    ::testing::Values(BadCase{"TwoRecordsWithOnePicture", "/Lista/5/Img", "🐙",
                              R"(content/game05.json: record 6 of "Lista": field "Img": "🐙" is the Img of record 3 too)"},
                      BadCase{"RecordingSaysAWrongAnswer", "/Lista/0/Audio", "It can b well.",
                              R"(content/game05.json: record 1 of "Lista": field "Audio": should say "It can a0 well.")"}),
    [](const auto& info) { return std::string(info.param.name); });

/// Through the shipped table, so that these also show Game 5's rule is in it.
class Game5RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game5RuleTest, ChecksGame5File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// Lengths 8 and 10 pass while 7 and 11 fail, which pins both ends of the range. The gap must occur
// exactly once, so there is a row with none and a row with two. In AWrongAnswerIsTheRightOne the
// third answer repeats the first.
const RuleCase kCases[] = {
    {"EightAnimalsPass", "content/game05.json", Good(), ""},
    {"TenAnimalsPass", "content/game05.json", Good(10), ""},
    {"SevenAnimals", "content/game05.json", Good(7),
     R"(content/game05.json: field "Lista": expected 8 to 10 records, found 7)"},
    {"ElevenAnimals", "content/game05.json", Good(11),
     R"(content/game05.json: field "Lista": expected 8 to 10 records, found 11)"},
    {"PictureIsNotAnEmoji", "content/game05.json", GoodWith("/Lista/4/Img", "whale"),
     R"(content/game05.json: record 5 of "Lista": field "Img": expected an emoji picture, found "whale")"},
    {"NoGap", "content/game05.json", GoodWith("/Lista/2/Pergunta", "It can swim well."),
     R"(content/game05.json: record 3 of "Lista": field "Pergunta": expected the gap "_____" once)"},
    {"TwoGaps", "content/game05.json", GoodWith("/Lista/2/Pergunta", "_____ can _____."),
     R"(content/game05.json: record 3 of "Lista": field "Pergunta": expected the gap "_____" once)"},
    {"TwoAnswers", "content/game05.json", GoodWith("/Lista/1/Respostas", {"swim", "swims"}),
     R"(content/game05.json: record 2 of "Lista": field "Respostas": expected exactly 3 answers, found 2)"},
    {"AWrongAnswerIsTheRightOne", "content/game05.json", GoodWith("/Lista/1/Respostas", {"swim", "swims", "swim"}),
     R"(content/game05.json: record 2 of "Lista": field "Respostas": the three answers must differ)"},
    {"RecordingMissing", "content/game05.json", GoodWithout("/Lista/3", "Audio"),
     R"(content/game05.json: record 4 of "Lista": field "Audio": is missing)"},
    {"SpokenInstructionMissing", "content/game05.json", GoodWithout("", "audioInstrucao"),
     R"(content/game05.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game5RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
