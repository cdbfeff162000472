/*
 * Runs a table of game 2 files through the shipped rules and compares the problem text exactly, an
 * empty text meaning that the file is accepted. Each case starts from a freshly built valid
 * document and changes at most one thing, so a message can be traced to that change. One
 * parameterised test body serves the whole table.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

// Ten questions are the minimum, so Game2(9) fails on the count alone. The first of Respostas is
// the right answer, and AudioResposta has to repeat it.
json Game2(int questions = 10) {
    json game = {{"audioInstrucao", "Shoot the balloon with the answer."}, {"ListaGame", json::array()}};
    for (int i = 0; i < questions; ++i)
        game["ListaGame"].push_back({{"AudioPergunta", "Can you swim?"},
                                     {"Respostas", {"Yes, I can.", "Yes, I do.", "Yes, I am."}},
                                     {"AudioResposta", "Yes, I can."}});
    return game;
}

// The pointer's indexes start at 0 while messages number records from 1, so /ListaGame/4 is
// reported as record 5.
json Game2With(const std::string& pointer, json value) { return With(Game2(), pointer, std::move(value)); }

/// Through the shipped table, so that these also show Game 2's rule is in it.
class Game2RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game2RuleTest, ChecksGame2File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// Three answers are the minimum and a fourth is accepted. The repeat case puts the right answer in
// third place as well, which would give the player two right balloons.
const RuleCase kCases[] = {
    {"GoodGame2Passes", "content/game02.json", Game2(), ""},
    {"AFourthAnswerIsAllowed", "content/game02.json",
     Game2With("/ListaGame/3/Respostas", {"Yes, I can.", "Yes, I do.", "Yes, I am.", "Yes, I have."}), ""},
    {"TooFewQuestions", "content/game02.json", Game2(9),
     R"(content/game02.json: field "ListaGame": expected at least 10 records, found 9)"},
    {"TwoAnswers", "content/game02.json", Game2With("/ListaGame/4/Respostas", {"Yes, I can.", "Yes, I do."}),
     R"(content/game02.json: record 5 of "ListaGame": field "Respostas": expected at least 3 answers, found 2)"},
    {"AWrongAnswerIsTheRightOne", "content/game02.json",
     Game2With("/ListaGame/1/Respostas", {"Yes, I can.", "Yes, I do.", "Yes, I can."}),
     R"(content/game02.json: record 2 of "ListaGame": field "Respostas": the first three answers must differ)"},
    {"SpokenQuestionBlank", "content/game02.json", Game2With("/ListaGame/0/AudioPergunta", " "),
     R"(content/game02.json: record 1 of "ListaGame": field "AudioPergunta": is blank)"},
    {"SpokenAnswerMissing", "content/game02.json", [] {
         // With() replaces a value, so a case that lacks the field erases it in a lambda called on
         // the spot.
         json game = Game2();
         game["ListaGame"][6].erase("AudioResposta");
         return game;
     }(),
     R"(content/game02.json: record 7 of "ListaGame": field "AudioResposta": is missing)"},
    {"InstructionMissing", "content/game02.json", [] {
         json game = Game2();
         game.erase("audioInstrucao");
         return game;
     }(),
     R"(content/game02.json: field "audioInstrucao": is missing)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game2RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
