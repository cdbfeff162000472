/*
 * Checks the Game 14 content along two paths: the shipped file loaded through the engine's
 * resources, and a small JSON document built in the test and parsed in memory. Both end in a
 * Game14Content whose rounds are inspected directly, so no game scene is opened.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "games/game14/Game14.hpp"
#include "games/game14/Game14Content.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(Game14ContentTest, EveryShippedRoundSpeaksItsSentenceAndShowsThreeDifferentPhotos) {
    Harness h;
    const Game14Content content = Game14Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    ASSERT_EQ(content.infoRodadas.size(), static_cast<std::size_t>(Game14::kRodadas));
    std::set<std::string> rights;
    for (const Game14::Rodada& r : content.infoRodadas) {
        // The box shows what the recording said.
        EXPECT_EQ(r.audioRodada.id, r.frase);
        EXPECT_GT(r.audioRodada.length, 0) << r.frase;
        // A set drops duplicates, so three different pictures give 3 and a repeated one gives 2 or
        // less.
        EXPECT_EQ(std::set<std::string>(r.imgPainel.begin(), r.imgPainel.end()).size(), 3u) << r.frase;
        // Index 1 is the right photo. One that was right in two rounds would leave this set
        // smaller than the list.
        rights.insert(r.imgPainel[1]);
    }
    EXPECT_EQ(rights.size(), content.infoRodadas.size());
}

TEST(Game14ContentTest, ReadsTheRoundsInFileOrder) {
    Harness h;
    nlohmann::json file = {{"infoRodadas", nlohmann::json::array()}};
    // Round 5 alone has the night city in the middle, so finding it at index 5 shows the order was
    // kept.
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
