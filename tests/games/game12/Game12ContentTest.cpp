/*
 * Checks Game 12's question file from two sides: the loader, fed the shipped file and one edited
 * copy, and the shared rule table, fed small files built in memory. Good builds a file the rules
 * accept, GoodWith and GoodWithout change one spot in a fresh one, and the case table pairs each
 * result with the complaint expected. The loader tests need a Harness for its clips; the rule
 * cases run without one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "games/game12/Game12Content.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

/// A playable file: `count` questions, each with the answer "a<i>".
json Good(int count = 9) {
    // json::array() keeps "Lista" an array even for a count of 0; bare braces there would make it
    // null.
    json file = {{"audioInstrucao", "Hit a cage and choose the right answer."}, {"Lista", json::array()}};
    for (int i = 0; i < count; ++i) {
        const std::string answer = "a" + std::to_string(i);
        file["Lista"].push_back({{"Pergunta", "Question " + std::to_string(i) + "?"},
                                 {"Respostas", {answer, "b", "c"}},
                                 {"Audio", "The answer is " + answer + "."}});
    }
    return file;
}

json GoodWith(const std::string& pointer, json value) { return With(Good(), pointer, std::move(value)); }

json GoodWithout(const std::string& pointer, const std::string& field) {
    return Without(Good(), pointer, field);
}

TEST(Game12ContentTest, TheShippedFileGivesMoreQuestionsThanCagesWithSpokenAnswers) {
    Harness h;
    const auto content = Game12Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    // Stricter than the rule cases below, which accept nine records: the shipped file must hold at
    // least one question more than there are cages.
    EXPECT_GT(content.Lista.size(), static_cast<std::size_t>(kGame12Gaiolas));
    for (const InfoGame12& info : content.Lista) {
        EXPECT_EQ(info.Respostas.size(), 3u) << info.Pergunta;
        EXPECT_GT(info.Audio.length, 0.8) << info.Audio.id;
    }
}

TEST(Game12ContentTest, RefusesAQuestionAskedTwice) {
    Harness h;
    try {
        // The pointer counts from 0 and the message from 1: index 6 is record 7, and it now
        // repeats the text Good gave index 2, record 3.
        const json file = GoodWith("/Lista/6/Pergunta", "Question 2?");
        Game12Content::Read(engine::ContentFile::Parse(Game12Content::kFile, file.dump()), h.Engine().Clips());
        // Reached only if Read returns; without this line, accepting the duplicate would pass the
        // test.
        ADD_FAILURE() << "read without a complaint";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(),
                     R"(content/game12.json: record 7 of "Lista": field "Pergunta": "Question 2?" is the Pergunta of record 3 too)");
    }
}

/// Through the shipped table, so that these also show Game 12's rule is in it.
class Game12RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game12RuleTest, ChecksGame12File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// Good(8) is one record short of the least accepted. The first answer is the right one, so in
// Honey, Milk, Honey the third repeats it.
const RuleCase kCases[] = {
    {"NineQuestionsPass", "content/game12.json", Good(), ""},
    {"FifteenQuestionsPass", "content/game12.json", Good(15), ""},
    {"EightQuestions", "content/game12.json", Good(8),
     R"(content/game12.json: field "Lista": expected at least 9 records, found 8)"},
    {"BlankQuestion", "content/game12.json", GoodWith("/Lista/2/Pergunta", " "),
     R"(content/game12.json: record 3 of "Lista": field "Pergunta": is blank)"},
    {"TwoAnswers", "content/game12.json", GoodWith("/Lista/1/Respostas", {"Honey", "Milk"}),
     R"(content/game12.json: record 2 of "Lista": field "Respostas": expected exactly 3 answers, found 2)"},
    {"AWrongAnswerIsTheRightOne", "content/game12.json", GoodWith("/Lista/1/Respostas", {"Honey", "Milk", "Honey"}),
     R"(content/game12.json: record 2 of "Lista": field "Respostas": the three answers must differ)"},
    {"SpokenAnswerMissing", "content/game12.json", GoodWithout("/Lista/3", "Audio"),
     R"(content/game12.json: record 4 of "Lista": field "Audio": is missing)"},
    {"SpokenInstructionMissing", "content/game12.json", GoodWithout("", "audioInstrucao"),
     R"(content/game12.json: field "audioInstrucao": is missing)"},
};

// GoogleTest needs the generated names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Game12RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
