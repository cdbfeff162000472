/*
 * Checks the Game 15 content as shipped and as read from a document built in the test. The shipped
 * questions are completed with their right word and compared with their recording; the built ones
 * show that questions and pictures keep the order of the file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "games/game15/Game15Content.hpp"
#include "games/game15/Game15_Principal.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(Game15ContentTest, EveryShippedQuestionIsSpokenCompletedWithItsRightWord) {
    Harness h;
    const Game15Content content = Game15Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    EXPECT_FALSE(content.celebridade.empty());
    ASSERT_GE(content.Lista.size(), static_cast<std::size_t>(Game15_Principal::kRodadas));
    // The pictures stand in a list of their own, matched to the questions by index, so both need
    // the same length.
    ASSERT_EQ(content.figuras.size(), content.Lista.size());
    std::set<std::string> firsts;
    for (const InfoGame15& q : content.Lista) {
        std::string completed = q.Pergunta;
        // The right word is the first of the three. If the gap were not found, replace would throw
        // std::out_of_range and fail the test.
        completed.replace(completed.find(kGame15Lacuna), std::string(kGame15Lacuna).size(), q.Respostas[0]);
        EXPECT_EQ(q.Audio.id, completed);
        EXPECT_GT(q.Audio.length, 0) << completed;
        // Two letters are enough to tell the families apart: "anywhere" gives "an" and "nobody"
        // gives "no".
        firsts.insert(q.Respostas[0].substr(0, 2));
    }
    // Right words with SOME, ANY and NO all come up.
    EXPECT_EQ(firsts, (std::set<std::string>{"so", "an", "no"}));
}

TEST(Game15ContentTest, ReadsTheQuestionsInFileOrderWithTheirPictures) {
    Harness h;
    nlohmann::json file = {{"celebridade", "Mia"}, {"figuraCelebridade", "🎤"}, {"Lista", nlohmann::json::array()}};
    // Question 3 alone has the guitar, so its picture must come back at index 3.
    for (int k = 0; k < 10; ++k)
        file["Lista"].push_back({{"Pergunta", "Q" + std::to_string(k) + " __________?"},
                                 {"Respostas", {"some", "any", "no"}},
                                 {"Audio", "Q."},
                                 {"figura", k == 3 ? "🎸" : "🏠"}});
    const auto content =
        Game15Content::Read(engine::ContentFile::Parse(Game15Content::kFile, file.dump()), h.Engine().Clips());
    ASSERT_EQ(content.Lista.size(), 10u);
    EXPECT_EQ(content.Lista[3].Pergunta, "Q3 __________?");
    EXPECT_EQ(content.Lista[3].Respostas[2], "no");
    EXPECT_EQ(content.figuras[3], "🎸");
}

}  // namespace
