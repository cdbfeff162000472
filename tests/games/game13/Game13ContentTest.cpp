/*
 * Tests Game 13's question file, first the shipped one as the loader delivers it, then made-up
 * ones against the shared rule table. The shipped file must also agree with itself: each recording
 * has to speak its question with the right answer filled in. The made-up files start from Good,
 * and most cases spoil one spot and expect the exact complaint, so rewording a rule's message
 * means changing its case here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "games/game13/Game13Content.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

/// A playable file of `count` questions.
json Good(int count = 10) {
    json file = {{"audioInstrucao", "Shoot the pots."}, {"audioSuspense", "Here comes a zombie!"}, {"Lista", json::array()}};
    for (int i = 0; i < count; ++i) {
        const std::string answer = "a" + std::to_string(i);
        // The records share one question text and differ only in the right answer and the spoken
        // line, so the passing case also shows that the rule accepts repeated questions.
        file["Lista"].push_back(
            {{"Pergunta", "It can _____ well."}, {"Resposta", {answer, "b", "c"}}, {"Audio", "It can " + answer + " well."}});
    }
    return file;
}

// Each call edits a fresh Good(), so no case sees another's change.
json GoodWith(const std::string& pointer, json value) { return With(Good(), pointer, std::move(value)); }

json GoodWithout(const std::string& pointer, const std::string& field) {
    return Without(Good(), pointer, field);
}

TEST(Game13ContentTest, TheShippedFileGivesTwelveQuestionsWithSpokenAnswers) {
    Harness h;
    const auto content = Game13Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    ASSERT_EQ(content.Lista.size(), 12u);
    EXPECT_GT(content.suspense.length, 1.0);
    for (const InfoGame13& info : content.Lista) {
        // Fatal on a wrong count, because Resposta[0] is read below.
        ASSERT_EQ(info.Resposta.size(), 3u);
        EXPECT_GT(info.Audio.length, 1.0) << info.Pergunta;
        // The spoken answer is the question with its gap filled by the right answer.
        std::string completa = info.Pergunta;
        // The 5 is the gap's length in underscores: "It can _____ well." with "swim" becomes "It
        // can swim well." In a question without the gap, find gives npos and replace throws
        // std::out_of_range, which fails the test.
        completa.replace(completa.find("_____"), 5, info.Resposta[0]);
        EXPECT_EQ(info.Audio.id, completa);
    }
}

/// Through the shipped table, so that these also show Game 13's rule is in it.
class Game13RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game13RuleTest, ChecksGame13File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// Three answers are a minimum here, so four pass and two do not. Pointers count from 0 and
// messages from 1: /Lista/3 is reported as record 4.
const RuleCase kCases[] = {
    {"TenQuestionsPass", "content/game13.json", Good(), ""},
    {"FourAnswersPass", "content/game13.json", GoodWith("/Lista/0/Resposta", {"a", "b", "c", "d"}), ""},
    {"NineQuestions", "content/game13.json", Good(9),
     R"(content/game13.json: field "Lista": expected at least 10 records, found 9)"},
    {"TwoAnswers", "content/game13.json", GoodWith("/Lista/1/Resposta", {"swim", "swims"}),
     R"(content/game13.json: record 2 of "Lista": field "Resposta": expected at least 3 answers, found 2)"},
    {"AWrongAnswerIsTheRightOne", "content/game13.json", GoodWith("/Lista/1/Resposta", {"swim", "swims", "swim"}),
     R"(content/game13.json: record 2 of "Lista": field "Resposta": the three answers shown must differ)"},
    {"QuestionMissing", "content/game13.json", GoodWithout("/Lista/3", "Pergunta"),
     R"(content/game13.json: record 4 of "Lista": field "Pergunta": is missing)"},
    {"SpokenAnswerMissing", "content/game13.json", GoodWithout("/Lista/3", "Audio"),
     R"(content/game13.json: record 4 of "Lista": field "Audio": is missing)"},
    {"OpeningLineMissing", "content/game13.json", GoodWithout("", "audioSuspense"),
     R"(content/game13.json: field "audioSuspense": is missing)"},
    {"SpokenInstructionMissing", "content/game13.json", GoodWithout("", "audioInstrucao"),
     R"(content/game13.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game13RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
