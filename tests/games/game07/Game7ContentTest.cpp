/*
 * Checks how Game 7's content is turned into costumes, a maze and ghost rounds, and which content
 * is refused. One test loads the shipped file through Load; the others take the small valid JSON
 * of Small(), dump it, parse it and hand it to Read. Refusal cases change part of that JSON and
 * compare the text of the ContentError caught by Problem(). Because the starting JSON is valid, a
 * message can be put down to the change.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "games/game07/Game7Content.hpp"
#include "games/game07/Game7_Principal.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;

TEST(Game7ContentTest, TheShippedFileGivesAWalkableMazeAndCostumesWhoseSentencesAreSpoken) {
    Harness h;
    const Game7Content content = Game7Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    EXPECT_GT(content.Tempo, 60);
    // Lista may hold more costumes than there are rounds, so its size is checked as a minimum,
    // while the maze must have exactly one chest per round.
    ASSERT_GE(content.Lista.size(), static_cast<std::size_t>(Game7_Principal::kRodadas));
    for (const InfoGame7& c : content.Lista) {
        EXPECT_GT(c.Audio.length, 0) << c.Resposta;
        EXPECT_GT(c.AudioResposta.length, 0) << c.Resposta;
    }
    EXPECT_EQ(content.Labirinto.Onde(kGame7Bau).size(), static_cast<std::size_t>(Game7_Principal::kRodadas));
    EXPECT_FALSE(content.Labirinto.Onde(kGame7Presente).empty());
    EXPECT_FALSE(content.Fantasmas.empty());
}

/// A maze of one corridor: the start, eight chests and a gift along row 1.
json Small() {
    // Columns and rows count from 0: the start is at column 1, the chests at 2 to 9 and the gift
    // at 10. The ghost walks between the first chest and the last.
    json file = {{"Tempo", 60}, {"Lista", json::array()}, {"Labirinto", {"############", "#PBBBBBBBBG#", "############"}},
                 {"Fantasmas", {{{"Velocidade", 50}, {"caminho", {{{"coluna", 2}, {"linha", 1}}, {{"coluna", 9}, {"linha", 1}}}}}}}};
    const char* names[] = {"Tom", "Amy", "Ben", "Mia", "Leo", "Zoe", "Max", "Sam"};
    const char* heads[] = {"👦", "👧", "🧒", "👩", "👨", "🧑", "👱", "👴"};
    const char* costumes[] = {"🧛", "🧚", "🧜", "🧙", "👸", "🤡", "🦸", "🥷"};
    for (int i = 0; i < 8; ++i)
        file["Lista"].push_back({{"Pergunta", "This costume is ______."},
                                 {"Resposta", std::string(names[i]) + "'s"},
                                 {"ImgCorpo", costumes[i]},
                                 {"ImgCabeca", heads[i]},
                                 {"Audio", std::string("I'm ") + names[i] + "."},
                                 {"AudioResposta", std::string("This costume is ") + names[i] + "'s."}});
    return file;
}

// The pointer counts from 0, so "/Lista/3" is the record that the messages call record 4.
json SmallWith(const std::string& pointer, json value) { return With(Small(), pointer, std::move(value)); }

// Gives the refusal's text, or an empty string when the content is accepted, so an accepted file
// fails the comparison with an expected message.
std::string Problem(const json& file) {
    Harness h;
    try {
        Game7Content::Read(engine::ContentFile::Parse(Game7Content::kFile, file.dump()), h.Engine().Clips());
        return "";
    } catch (const engine::ContentError& error) {
        return error.what();
    }
}

TEST(Game7ContentTest, ReadsTheCostumesTheMazeAndTheGhostsRounds) {
    Harness h;
    const auto content = Game7Content::Read(engine::ContentFile::Parse(Game7Content::kFile, Small().dump()), h.Engine().Clips());
    ASSERT_EQ(content.Lista.size(), 8u);
    EXPECT_EQ(content.Lista[2].Resposta, "Ben's");
    EXPECT_EQ(content.Lista[2].ImgCabeca, "🧒");
    EXPECT_EQ(content.Lista[2].ImgCorpo, "🧜");
    EXPECT_EQ(content.Labirinto.Onde(kGame7Inicio), std::vector<glm::ivec2>{glm::ivec2(1, 1)});
    ASSERT_EQ(content.Fantasmas.size(), 1u);
    EXPECT_EQ(content.Fantasmas[0].Velocidade, 50);
    EXPECT_EQ(content.Fantasmas[0].caminho, (std::vector<glm::ivec2>{{2, 1}, {9, 1}}));
}

struct Broken {
    const char* name;
    json file;
    const char* message;
};

class Game7ContentReadTest : public testing::TestWithParam<Broken> {};

TEST_P(Game7ContentReadTest, RefusesWhatTheGameCannotPlay) { EXPECT_EQ(Problem(GetParam().file), GetParam().message); }

// Messages count records from 1 but columns and rows from 0. In ASquare, columns 1 and 2 are floor
// in rows 1 to 3, which makes two squares; the upper one is reported.
const Broken kBroken[] = {
    {"TwoFriendsWithOneName", SmallWith("/Lista/3/Resposta", "Tom's"),
     R"(content/game07.json: record 4 of "Lista": field "Audio": should say the friend's name, "Tom")"},
    {"TwoOwnersAlike", [] {
         // Changing Resposta alone stops at the Audio check, as the case above shows, so all three
         // fields must agree on Tom before the comparison with record 1 is reached.
         json file = SmallWith("/Lista/3/Resposta", "Tom's");
         file["Lista"][3]["Audio"] = "I'm Tom.";
         file["Lista"][3]["AudioResposta"] = "This costume is Tom's.";
         return file;
     }(),
     R"(content/game07.json: record 4 of "Lista": field "Resposta": "Tom's" is the Resposta of record 1 too)"},
    {"TwoHeadsAlike", SmallWith("/Lista/5/ImgCabeca", "👧"),
     R"(content/game07.json: record 6 of "Lista": field "ImgCabeca": "👧" is the ImgCabeca of record 2 too)"},
    {"SentenceSpokenWrong", SmallWith("/Lista/1/AudioResposta", "This costume is Amy."),
     R"(content/game07.json: record 2 of "Lista": field "AudioResposta": should say "This costume is Amy's.")"},
    {"NoStart", SmallWith("/Labirinto/1", "#.BBBBBBBBG#"),
     R"(content/game07.json: field "Labirinto": expected one start "P", found 0)"},
    {"SevenChests", SmallWith("/Labirinto/1", "#PBBBBBBB.G#"),
     R"(content/game07.json: field "Labirinto": expected 8 chests "B", found 7)"},
    {"FloorOnTheEdge", SmallWith("/Labirinto/0", "#.##########"),
     R"(content/game07.json: field "Labirinto": column 1, row 0 is floor on the maze's edge (its edge is wall all round))"},
    {"ASquare", SmallWith("/Labirinto", {"############", "#PBBBBBBBBG#", "#..#########", "#..#########", "############"}),
     R"(content/game07.json: field "Labirinto": four floor cells make a square at column 1, row 1 (corridors are one cell wide))"},
    {"UnreachableFloor", SmallWith("/Labirinto", {"############", "#PBBBBBBBBG#", "############", "#.#.########", "############"}),
     R"(content/game07.json: field "Labirinto": 2 floor cells cannot be walked to from the start)"},
    {"GhostInAWall", SmallWith("/Fantasmas/0/caminho/1", {{"coluna", 9}, {"linha", 2}}),
     R"(content/game07.json: record 1 of "Fantasmas", record 2 of "caminho": column 9, row 2 is no floor of the maze)"},
    {"GhostCuttingACorner", [] {
         // Both written legs are straight: down column 1 to row 3, then along row 3 to column 3.
         // The leg that fails is the closing one, since a ghost's round leads from its last point
         // back to its first.
         json file = SmallWith("/Labirinto", {"############", "#PBBBBBBBBG#", "#.##########", "#...########", "############"});
         file["Fantasmas"][0]["caminho"] = {{{"coluna", 1}, {"linha", 1}}, {{"coluna", 1}, {"linha", 3}}, {{"coluna", 3}, {"linha", 3}}};
         return file;
     }(),
     R"(content/game07.json: record 1 of "Fantasmas": field "caminho": from column 3, row 3 to column 1, row 1 is no straight corridor)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Game7ContentReadTest, testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
