/*
 * Runs Game 7 content through the shipped table of rules and compares the reported problem with an
 * expected text. Game7() builds a file that passes, Game7With() changes one place in it, and the
 * cases pair the result with its path and message, an empty message standing for a file that
 * passes. These rules look at fields, limits and the shape of the rows: GoodGame7Passes has one
 * chest and eight identical costumes, which Game7Content::Read would refuse.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

// The default of 8 is the lower limit of Lista; the cases with 7 and 11 are one step outside the
// range of 8 to 10.
json Game7(int costumes = 8) {
    json game = {{"audioInstrucao", "Find the boxes."},
                 {"Tempo", 120},
                 {"Lista", json::array()},
                 {"Labirinto", {"#####", "#P.B#", "#####"}},
                 {"Fantasmas", {{{"Velocidade", 90}, {"caminho", {{{"coluna", 1}, {"linha", 1}}, {{"coluna", 3}, {"linha", 1}}}}}}}};
    // Identical records are accepted by these rules, so the number of costumes can vary without
    // new names.
    for (int i = 0; i < costumes; ++i)
        game["Lista"].push_back({{"Pergunta", "The vampire costume is ______."},
                                 {"Resposta", "Tom's"},
                                 {"ImgCorpo", "🧛"},
                                 {"ImgCabeca", "👦"},
                                 {"Audio", "Hi, I'm Tom."},
                                 {"AudioResposta", "The vampire costume is Tom's."}});
    return game;
}

// Pointers count from 0 and messages from 1: "/Lista/2/Pergunta" is reported as record 3, and the
// second string of Labirinto as row 2.
json Game7With(const std::string& pointer, json value) { return With(Game7(), pointer, std::move(value)); }

/// Through the shipped table, so that these also show Game 7's rule is in it.
class Game7RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game7RuleTest, ChecksGame7File) { EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message); }

// Several bad values sit just past a limit: Tempo 0 against a minimum of 1, rows of 16 cells
// against a maximum of 15, one ghost point against a minimum of two. SentenceNotSpoken holds a
// single space, which counts as blank although the string is not empty.
const RuleCase kCases[] = {
    {"GoodGame7Passes", "content/game07.json", Game7(), ""},
    {"TooFewCostumes", "content/game07.json", Game7(7),
     R"(content/game07.json: field "Lista": expected 8 to 10 records, found 7)"},
    {"TooManyCostumes", "content/game07.json", Game7(11),
     R"(content/game07.json: field "Lista": expected 8 to 10 records, found 11)"},
    {"NoTime", "content/game07.json", Game7With("/Tempo", 0), R"(content/game07.json: field "Tempo": expected 1 to 599, found 0)"},
    {"NoGap", "content/game07.json", Game7With("/Lista/2/Pergunta", "The vampire costume is Tom's."),
     R"(content/game07.json: record 3 of "Lista": field "Pergunta": expected the gap "______" once)"},
    {"OwnerWithoutApostropheS", "content/game07.json", Game7With("/Lista/1/Resposta", "Tom"),
     R"(content/game07.json: record 2 of "Lista": field "Resposta": expected a name followed by 's, found "Tom")"},
    {"CostumeIsNotAnEmoji", "content/game07.json", Game7With("/Lista/4/ImgCorpo", "cape"),
     R"(content/game07.json: record 5 of "Lista": field "ImgCorpo": expected an emoji picture, found "cape")"},
    {"SentenceNotSpoken", "content/game07.json", Game7With("/Lista/0/AudioResposta", " "),
     R"(content/game07.json: record 1 of "Lista": field "AudioResposta": is blank)"},
    {"RowsOfDifferentWidths", "content/game07.json", Game7With("/Labirinto", {"#####", "#P.B", "#####"}),
     R"(content/game07.json: field "Labirinto": row 2 is 4 cells wide, row 1 is 5)"},
    {"UnknownCell", "content/game07.json", Game7With("/Labirinto", {"#####", "#P.X#", "#####"}),
     R"(content/game07.json: field "Labirinto": row 2 has "X", which is no cell (use one of "#.PBG"))"},
    {"MazeTooWide", "content/game07.json", Game7With("/Labirinto", {std::string(16, '#'), std::string(16, '#'), std::string(16, '#')}),
     R"(content/game07.json: field "Labirinto": expected rows 3 to 15 cells wide)"},
    {"GhostWithoutPath", "content/game07.json", Game7With("/Fantasmas/0/caminho", {{{"coluna", 1}, {"linha", 1}}}),
     R"(content/game07.json: record 1 of "Fantasmas": field "caminho": expected at least 2 records, found 1)"},
    {"StillGhost", "content/game07.json", Game7With("/Fantasmas/0/Velocidade", 0),
     R"(content/game07.json: record 1 of "Fantasmas": field "Velocidade": expected 1 to 1000, found 0)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game7RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
