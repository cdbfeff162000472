/*
 * Checks that Game 4's sentence bank is consistent in the shipped file and reaches the right
 * fields of the controller. The first test rebuilds each full sentence from its parts; the second
 * reads a numbered bank from memory and fills a Game4_Taco with it.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "games/game04/Game4Content.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(Game4ContentTest, EveryShippedSentenceIsCompletedAndSpokenWithItsRightWord) {
    Harness h;
    const Game4Content content = Game4Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    ASSERT_EQ(content.Audios.size(), static_cast<std::size_t>(Game4_Taco::kFrases));
    for (std::size_t k = 0; k < content.frases.size(); ++k) {
        std::string completed = content.frases[k];
        // The first alternative is the right word. If a sentence had no gap, find would give npos
        // and replace would throw, failing the test.
        completed.replace(completed.find(kGame4Lacuna), std::string(kGame4Lacuna).size(), content.alternativas[k][0]);
        EXPECT_EQ(content.completas[k], completed);
        EXPECT_EQ(content.Audios[k].id, completed);
        EXPECT_GT(content.Audios[k].length, 0) << completed;
    }
}

TEST(Game4ContentTest, FillsTheControllersBankFieldsInBankOrder) {
    Harness h;
    nlohmann::json file = {{"banco", nlohmann::json::array()}};
    for (int k = 0; k < Game4_Taco::kFrases; ++k) {
        const std::string w = "w" + std::to_string(k);
        file["banco"].push_back({{"frase", "S" + std::to_string(k) + " _____."},
                                 {"alternativas", {w, "b", "c", "d"}},
                                 {"fraseCompleta", "S" + std::to_string(k) + " " + w + "."},
                                 {"Audio", "S."}});
    }
    const auto content = Game4Content::Read(engine::ContentFile::Parse(Game4Content::kFile, file.dump()), h.Engine().Clips());
    Game4_Taco taco;
    content.Fill(taco);
    // frases counts from 0 but the numbered fields count from 1, so record 3 lands in frases[3]
    // and in fraseCompleta4.
    EXPECT_EQ(taco.frases[3], "S3 _____.");
    EXPECT_EQ(taco.alternativas1[0], "w0");
    EXPECT_EQ(taco.alternativas10[0], "w9");
    EXPECT_EQ(taco.fraseCompleta4, "S3 w3.");
    EXPECT_EQ(taco.fraseCompleta10, "S9 w9.");
    EXPECT_EQ(taco.Audios.size(), 10u);
}

}  // namespace
