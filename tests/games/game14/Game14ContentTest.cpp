/*
 * Checks game 14's rounds from the shipped file to a running game. One test loads the shipped bank
 * and inspects its records, another opens the game under several seeds and compares what was drawn
 * with the bank, and a third feeds the reader a small file built in memory. Rounds are told apart
 * by their sentence or by their middle picture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/game14/Game14.hpp"
#include "games/game14/Game14Content.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(Game14ContentTest, EveryShippedRoundSpeaksItsSentenceAndShowsThreeDifferentPhotos) {
    Harness h;
    const Game14Content content = Game14Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    ASSERT_GE(content.infoRodadas.size(), static_cast<std::size_t>(kGame14Banco));
    // Index 1 of imgPainel is the right photo. Collecting it from the whole bank and comparing
    // sizes at the end means that two rounds sharing a right photo fail the test.
    std::set<std::string> rights;
    for (const Game14::Rodada& r : content.infoRodadas) {
        // The box shows what the recording said.
        EXPECT_EQ(r.audioRodada.id, r.frase);
        EXPECT_GT(r.audioRodada.length, 0) << r.frase;
        // A set drops duplicates, so a size of 3 means that no two of the photos are equal.
        EXPECT_EQ(std::set<std::string>(r.imgPainel.begin(), r.imgPainel.end()).size(), 3u) << r.frase;
        rights.insert(r.imgPainel[1]);
    }
    EXPECT_EQ(rights.size(), content.infoRodadas.size());
}

/// Five plays, each with its own seed, draw eight rounds of the bank each, never one twice in a play, and
/// meet other rounds.
TEST(Game14DrawTest, EachPlayDrawsEightRoundsOfTheBank) {
    std::set<std::string> met;
    // Holds the sentences in drawn order, so two plays with the same rounds in another order still
    // count as different.
    std::set<std::vector<std::string>> plays;
    std::size_t bank = 0;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        Harness h(nullptr, seed);
        bank = Game14Content::Load(h.Engine().GetResources(), h.Engine().Clips()).infoRodadas.size();
        h.OpenGame(14, "Rita");
        const auto& rounds = h.Get("Script").GetComponent<Game14>()->infoRodadas;
        ASSERT_EQ(rounds.size(), static_cast<std::size_t>(Game14::kRodadas));
        std::vector<std::string> play;
        for (const auto& round : rounds) play.push_back(round.frase);
        EXPECT_EQ(std::set<std::string>(play.begin(), play.end()).size(), play.size()) << "seed " << seed;
        met.insert(play.begin(), play.end());
        plays.insert(play);
    }
    // The figure the replays are judged by: --gtest_output=xml shows it.
    ::testing::Test::RecordProperty("roundsMetInFivePlays", static_cast<int>(met.size()));
    EXPECT_EQ(plays.size(), 5u);
    // Identical draws would leave this at eight; a ninth sentence proves that some play met a
    // round another did not.
    EXPECT_GT(met.size(), static_cast<std::size_t>(Game14::kRodadas));
    EXPECT_LE(met.size(), bank);
}

TEST(Game14ContentTest, ReadsTheRoundsInFileOrder) {
    Harness h;
    nlohmann::json file = {{"infoRodadas", nlohmann::json::array()}};
    // Only round 5 gets a different middle picture, so a reader that reordered the records would
    // fail the check on index 5.
    for (int k = 0; k < 8; ++k)
        file["infoRodadas"].push_back({{"imgPainel", {"🌅", k == 5 ? "🌃" : "🏔️", "🏜️"}},
                                       {"audioRodada", "Round " + std::to_string(k) + "."},
                                       {"frase", "Round " + std::to_string(k) + "."}});
    const auto content =
        Game14Content::Read(engine::ContentFile::Parse(Game14Content::kFile, file.dump()), h.Engine().Clips());
    ASSERT_EQ(content.infoRodadas.size(), 8u);
    EXPECT_EQ(content.infoRodadas[5].imgPainel[1], "🌃");
    EXPECT_EQ(content.infoRodadas[5].frase, "Round 5.");
    EXPECT_EQ(content.infoRodadas[2].imgPainel[2], "🏜️");
}

}  // namespace
