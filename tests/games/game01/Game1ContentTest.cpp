/*
 * Checks the word rounds and cards of game 1 in three ways. The shipped content must be playable,
 * with each word on a card and each recording short enough; real plays opened with different seeds
 * must draw varied rounds in order of length; and the reader must refuse broken data with an exact
 * message. The last check starts from a small valid file made in code and spoils one place in it,
 * so that a complaint can only come from that place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipLibrary.hpp"
#include "games/game01/Game1Content.hpp"
#include "tests/support/Harness.hpp"

namespace {

using nlohmann::json;

class Game1ContentTest : public ::testing::Test {
protected:
    Harness h;
    Game1Content Shipped() { return Game1Content::Load(h.Engine().GetResources(), h.Engine().Clips()); }
};

TEST_F(Game1ContentTest, EveryRoundIsPlayableOnTheBoardAndGrowsLonger) {
    const Game1Content content = Shipped();
    ASSERT_EQ(content.palavras.size(), static_cast<std::size_t>(Game1::kCards));
    // A set drops repeats, so equal sizes mean that no two cards show the same picture.
    EXPECT_EQ(std::set<std::string>(content.figuras.begin(), content.figuras.end()).size(), content.figuras.size());
    // At least and not exactly, since the file is a bank from which a play draws its rounds.
    ASSERT_GE(content.infos.size(), static_cast<std::size_t>(Game1::kRodadas));
    std::size_t longest = 0;
    for (std::size_t r = 0; r < content.infos.size(); ++r) {
        const auto& round = content.infos[r];
        // Equal length is allowed; only a round with fewer words than the one before it fails.
        EXPECT_GE(round.palavra.size(), longest) << "round " << r << " is shorter than the one before";
        longest = round.palavra.size();
        // Asserted, because the loop below uses one index for both lists.
        ASSERT_EQ(round.audioRodada.size(), round.palavra.size()) << "round " << r;
        for (std::size_t k = 0; k < round.palavra.size(); ++k) {
            EXPECT_NE(std::find(content.palavras.begin(), content.palavras.end(), round.palavra[k]),
                      content.palavras.end())
                << round.palavra[k];
            // Each word is said and shown for 1.5 s, so it must be over before the next one.
            EXPECT_GT(round.audioRodada[k].length, 0) << round.audioRodada[k].id;
            EXPECT_LT(round.audioRodada[k].length, 1.5) << round.audioRodada[k].id;
        }
    }
}

/// Five plays, each with its own seed, draw eight rounds of the bank each: the same round never twice in a
/// play, the rounds of a play from the fewest words to the most, and plays that meet other rounds.
TEST(Game1DrawTest, EachPlayDrawsEightRoundsOfTheBankInOrderOfLength) {
    std::set<std::vector<std::string>> met;
    std::set<std::vector<std::vector<std::string>>> plays;
    std::size_t bank = 0;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        // The seed goes in when the harness is made, ahead of the draw that opening the game
        // makes.
        Harness h(nullptr, seed);
        bank = Game1Content::Load(h.Engine().GetResources(), h.Engine().Clips()).infos.size();
        h.OpenGame(1, "Lucas");
        const auto& infos = h.Get("Controle").GetComponent<Game1>()->infos;
        ASSERT_EQ(infos.size(), static_cast<std::size_t>(Game1::kRodadas));
        std::vector<std::vector<std::string>> play;
        // A round is identified by its words alone; pictures and sounds play no part in the
        // comparison.
        for (const auto& round : infos) play.push_back(round.palavra);
        EXPECT_EQ(std::set<std::vector<std::string>>(play.begin(), play.end()).size(), play.size()) << "seed " << seed;
        // Only the number of words is compared, so rounds of equal length may come in any order.
        EXPECT_TRUE(std::is_sorted(play.begin(), play.end(),
                                   [](const auto& a, const auto& b) { return a.size() < b.size(); }))
            << "seed " << seed;
        met.insert(play.begin(), play.end());
        plays.insert(play);
    }
    // The figure the replays are judged by: --gtest_output=xml shows it.
    ::testing::Test::RecordProperty("roundsMetInFivePlays", static_cast<int>(met.size()));
    // Plays count as different when their rounds or the order of them differ.
    EXPECT_EQ(plays.size(), 5u);
    // Five plays of eight rounds could meet at most 40. Exactly eight would mean that each play
    // drew the same rounds in another order.
    EXPECT_GT(met.size(), static_cast<std::size_t>(Game1::kRodadas));
    EXPECT_LE(met.size(), bank);
}

/// A playable file: fourteen cards "w0".."w13", and eight rounds of "w0", "w1".
json Good() {
    json file = {{"rounds", json::array()}, {"cards", json::array()}};
    // All the cards share one picture, which the reader accepts; that pictures differ is asked
    // only of the shipped content.
    for (int i = 0; i < 14; ++i) file["cards"].push_back({{"palavra", "w" + std::to_string(i)}, {"figura", "🍎"}});
    for (int r = 0; r < 8; ++r) file["rounds"].push_back({{"palavra", {"w0", "w1"}}, {"audioRodada", {"W0.", "W1."}}});
    return file;
}

// The pointer counts from 0 and the messages count from 1, so "/rounds/2" is reported as record 3.
struct BadCase {
    const char* name;
    const char* pointer;
    json value;
    const char* message;
};

class Game1ContentReadTest : public ::testing::TestWithParam<BadCase> {
protected:
    Harness h;
};

TEST_P(Game1ContentReadTest, RefusesRoundsThatCannotBePlayed) {
    json file = Good();
    // Replaces one value and leaves the rest valid. Writing the file out and parsing it again
    // takes it through the same reading of text as a real file.
    file[json::json_pointer(GetParam().pointer)] = GetParam().value;
    try {
        Game1Content::Read(engine::ContentFile::Parse(Game1Content::kFile, file.dump()), h.Engine().Clips());
        // Reached only when nothing was thrown; without it, a reader that accepts the bad file
        // would pass.
        ADD_FAILURE() << "read without a complaint";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Each case breaks a single rule. "w3" is the word of a card, so only its repetition is wrong, and
// no round uses "w5", so renaming that card to "w2" leaves just the clash with card 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Game1ContentReadTest,
    ::testing::Values(
        BadCase{"WordOfNoCard", "/rounds/2/palavra/1", "cat",
                R"(content/game01.json: record 3 of "rounds": field "palavra": "cat" is the word of no card)"},
        BadCase{"WordTwiceInARound", "/rounds/0/palavra", {"w3", "w3"},
                R"(content/game01.json: record 1 of "rounds": field "palavra": "w3" comes twice (a card is pressed once a round))"},
        BadCase{"TwoCardsWithOneWord", "/cards/5/palavra", "w2",
                R"(content/game01.json: record 6 of "cards": field "palavra": "w2" is the word of card 3 too)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Game1ContentGoodTest, ReadsCardsAndRoundsWithTheirPictures) {
    Harness h;
    json file = Good();
    // Gives the card of "w1" a picture of its own, so the result shows that each word of a round
    // is matched to its own card.
    file["cards"][1]["figura"] = "🔑";
    const auto content =
        Game1Content::Read(engine::ContentFile::Parse(Game1Content::kFile, file.dump()), h.Engine().Clips());
    EXPECT_EQ(content.palavras[13], "w13");
    ASSERT_EQ(content.infos.size(), 8u);
    EXPECT_EQ(content.infos[0].imagem, (std::vector<std::string>{"🍎", "🔑"}));
}

}  // namespace
