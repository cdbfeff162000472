/*
 * Checks the content file of Game 6: that the shipped one offers enough friends to win, that
 * records are read into the right fields, and that the shipped rule table refuses broken files
 * with an exact message. The synthetic files start from one playable set of eight friends, and
 * nearly every case changes a single value in it. Because the clues are built from the same name
 * and preposition as the record's fields, changing one side alone breaks their agreement, which is
 * what several rules look for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "content/rules/ShippedRules.hpp"
#include "games/game06/Game6.hpp"
#include "games/game06/Game6Content.hpp"
#include "tests/content/RuleCase.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/JsonEdit.hpp"

namespace {

using nlohmann::json;
using rule_case::RuleCase;

TEST(Game6ContentTest, TheShippedFileHidesEnoughFriendsAndSpeaksEveryLine) {
    Harness h;
    const Game6Content content = Game6Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    // With fewer friends than kAcertos the game could not be won, as a friend who has been found
    // cannot be tapped again.
    ASSERT_GE(content.Amigos.size(), static_cast<std::size_t>(Game6::kAcertos));
    EXPECT_GT(content.audioOops.length, 0);
    std::array<int, kGame6Quadrantes> porQuadrante{};
    for (const auto& amigo : content.Amigos) {
        // The quarter is used directly as an index, so this relies on the loaded file keeping it
        // between 0 and kGame6Quadrantes - 1.
        ++porQuadrante[static_cast<std::size_t>(amigo.quadrante)];
        EXPECT_EQ(amigo.audioPergunta.id, amigo.dica);
        // rfind with position 0 can only match at the very start, so this asks whether the clue
        // begins with the question.
        EXPECT_EQ(amigo.dica.rfind(amigo.pergunta, 0), 0u) << amigo.dica;
        EXPECT_GT(amigo.audioPergunta.length, 1.0) << amigo.nome;
        EXPECT_GT(amigo.audioResposta.length, 1.0) << amigo.nome;
    }
    // Every quarter hides someone, so every arrow leads somewhere worth looking.
    EXPECT_EQ(std::count(porQuadrante.begin(), porQuadrante.end(), 0), 0);
}

/// A playable file: eight friends, two to a quarter, each at its own landmark.
json Good() {
    const char* figuras[] = {"👦", "🐱", "👧", "🧒", "👩", "🐶", "👱", "🧑"};
    const char* lugares[] = {"🌳", "🧺", "🏠", "🚗", "🛶", "⛱️", "🚌", "⛺"};
    const char* preposicoes[] = {"behind", "in", "on", "next to", "in", "under", "in front of", "behind"};
    json file = {{"audioInstrucao", "Find my friends."}, {"audioOops", "Oops!"}, {"Amigos", json::array()}};
    for (int i = 0; i < 8; ++i) {
        // i / 2 puts friends 0 and 1 in quarter 0 and so on up to 6 and 7 in quarter 3, filling
        // each quarter to its limit of two. Pictures and landmarks are all different, but "in" and
        // "behind" occur twice, so a preposition may be shared. Friend 1 gets the clue "Where is
        // F1? It is in the thing."
        const std::string nome = "F" + std::to_string(i);
        const std::string onde = std::string(preposicoes[i]) + " the thing.";
        file["Amigos"].push_back({{"nome", nome},
                                  {"figura", figuras[i]},
                                  {"quadrante", i / 2},
                                  {"lugar", lugares[i]},
                                  {"preposicao", preposicoes[i]},
                                  {"pergunta", "Where is " + nome + "?"},
                                  {"audioPergunta", "Where is " + nome + "? It is " + onde},
                                  {"audioResposta", "I'm " + onde}});
    }
    return file;
}

json GoodWith(const std::string& pointer, json value) { return With(Good(), pointer, std::move(value)); }

json GoodWithout(const std::string& pointer, const std::string& field) {
    return Without(Good(), pointer, field);
}

json SixFriends() {
    json file = Good();
    // The last record goes first. Erasing 6 first would move record 7 down to 6, and erase(7)
    // would then throw for an index out of range.
    file["Amigos"].erase(7);
    file["Amigos"].erase(6);
    return file;
}

// Record 5 is used because its values differ from its neighbours': quarter 5 / 2 = 2, the dog and
// "under". A reader that was off by one would show up in the name, the picture and the
// preposition.
TEST(Game6ContentTest, ReadsFriendNumberIFromRecordI) {
    Harness h;
    const auto content = Game6Content::Read(engine::ContentFile::Parse(Game6Content::kFile, Good().dump()), h.Engine().Clips());
    ASSERT_EQ(content.Amigos.size(), 8u);
    EXPECT_EQ(content.Amigos[5].nome, "F5");
    EXPECT_EQ(content.Amigos[5].figura, "🐶");
    EXPECT_EQ(content.Amigos[5].quadrante, 2);
    EXPECT_EQ(content.Amigos[5].preposicao, "under");
    EXPECT_EQ(content.Amigos[5].pergunta, "Where is F5?");
    EXPECT_EQ(content.Amigos[5].dica, "Where is F5? It is under the thing.");
}

/// Through the shipped table, so that these also show Game 6's rule is in it.
class Game6RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(Game6RuleTest, ChecksGame6File) {
    EXPECT_EQ(rule_case::Problem(ShippedContentRules(), GetParam()), GetParam().message);
}

// Pointers count from 0 and messages from 1. Quarter 1 already holds records 3 and 4, so moving
// record 5 there makes it the third and the one to be blamed. In ClueSaysAnotherPlace the expected
// word is "on", and the clue says "in front of": the letters "on" do occur inside "front", so the
// rule has to compare whole words and not just search for the text. When two records clash, the
// later one is reported and the earlier one named.
const RuleCase kCases[] = {
    {"GoodGame06Passes", "content/game06.json", Good(), ""},
    {"SixFriendsCannotBeWon", "content/game06.json", SixFriends(),
     R"(content/game06.json: field "Amigos": expected at least 7 records, found 6)"},
    {"ThirdFriendInAQuarter", "content/game06.json", GoodWith("/Amigos/4/quadrante", 1),
     R"(content/game06.json: record 5 of "Amigos": field "quadrante": quarter 1 already holds two friends)"},
    {"QuarterOutOfTheScenery", "content/game06.json", GoodWith("/Amigos/0/quadrante", 4),
     R"(content/game06.json: record 1 of "Amigos": field "quadrante": expected 0 to 3)"},
    {"TwoFriendsAtOneLandmark", "content/game06.json", GoodWith("/Amigos/3/lugar", "🌳"),
     R"(content/game06.json: record 4 of "Amigos": field "lugar": "🌳" is the lugar of record 1 too)"},
    {"TwoFriendsWithOnePicture", "content/game06.json", GoodWith("/Amigos/2/figura", "🐱"),
     R"(content/game06.json: record 3 of "Amigos": field "figura": "🐱" is the figura of record 2 too)"},
    {"APlaceTheSceneryCannotDraw", "content/game06.json", GoodWith("/Amigos/1/preposicao", "between"),
     R"(content/game06.json: record 2 of "Amigos": field "preposicao": "between" is not a place the scenery can draw)"},
    {"ClueAsksAnotherQuestion", "content/game06.json", GoodWith("/Amigos/0/audioPergunta", "Is F0 here? Behind the thing."),
     R"(content/game06.json: record 1 of "Amigos": field "audioPergunta": should begin with "Where is F0?")"},
    {"ClueSaysAnotherPlace", "content/game06.json", GoodWith("/Amigos/2/audioPergunta", "Where is F2? It is in front of the thing."),
     R"(content/game06.json: record 3 of "Amigos": field "audioPergunta": should say where the friend is: "on")"},
    {"AnswerSaysNoPlace", "content/game06.json", GoodWith("/Amigos/5/audioResposta", "Woof!"),
     R"(content/game06.json: record 6 of "Amigos": field "audioResposta": should say where the friend is: "under")"},
    {"PictureIsNotAnEmoji", "content/game06.json", GoodWith("/Amigos/4/figura", "Emma"),
     R"(content/game06.json: record 5 of "Amigos": field "figura": expected an emoji picture, found "Emma")"},
    {"OopsLineMissing", "content/game06.json", GoodWithout("", "audioOops"),
     R"(content/game06.json: field "audioOops": is missing)"},
    {"SpokenInstructionMissing", "content/game06.json", GoodWithout("", "audioInstrucao"),
     R"(content/game06.json: field "audioInstrucao": is missing)"},
};

// Each row becomes its own test named by rule_case::Name, so the names in the table must be
// unique.
INSTANTIATE_TEST_SUITE_P(Cases, Game6RuleTest, testing::ValuesIn(kCases), rule_case::Name);

}  // namespace
