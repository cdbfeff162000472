/*
 * Checks Game 10's content on two paths: the shipped file, loaded through the harness engine's
 * resources and clips, and a small file built in memory and handed to the parser. The first path
 * looks at properties the shipped records must have, the second at the order and pairing of what
 * is read. Both rely on Lista, figurasPergunta and figurasResposta being parallel lists, where one
 * index stands for one question.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "games/game10/Game10Content.hpp"
#include "games/game10/Textos.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(Game10ContentTest, EveryShippedSituationAndAdviceIsSpokenAsWritten) {
    Harness h;
    const Game10Content content = Game10Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    // A game asks up to kAcertos questions without repeating one, so a shorter list could not fill
    // it.
    ASSERT_GE(content.Lista.size(), static_cast<std::size_t>(Textos::kAcertos));
    ASSERT_EQ(content.figurasPergunta.size(), content.Lista.size());
    ASSERT_EQ(content.figurasResposta.size(), content.Lista.size());
    std::set<std::string> kinds;
    for (const InfoGame10& q : content.Lista) {
        EXPECT_EQ(q.AudioPergunta.id, q.Pergunta);
        EXPECT_EQ(q.AudioResposta.id, q.RespostaCerta);
        EXPECT_GT(q.AudioPergunta.length, 0) << q.Pergunta;
        // Every wait of a judgement lasts as long as the advice, so it must be heard whole.
        EXPECT_GT(q.AudioResposta.length, 0.5) << q.RespostaCerta;
        // The search is for the longer word because "shouldn't" also contains "should"; looking
        // for the short one would put all the advice in one kind.
        kinds.insert(q.RespostaCerta.find("shouldn't") != std::string::npos ? "shouldn't" : "should");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"should", "shouldn't"}));
    // Each situation has its own picture, so no two look alike on the question balloon.
    EXPECT_EQ(std::set<std::string>(content.figurasPergunta.begin(), content.figurasPergunta.end()).size(),
              content.Lista.size());
}

TEST(Game10ContentTest, ReadsTheQuestionsInFileOrderWithTheirPictures) {
    Harness h;
    nlohmann::json file = {{"Lista", nlohmann::json::array()}};
    // Only question 3 gets pictures of its own, so a picture list shifted against the questions
    // shows up at that index.
    for (int k = 0; k < 8; ++k)
        file["Lista"].push_back({{"Pergunta", "S" + std::to_string(k)},
                                 {"AudioPergunta", "S."},
                                 {"figuraPergunta", k == 3 ? "🥶" : "🙂"},
                                 {"RespostaCerta", "You should " + std::to_string(k)},
                                 {"AudioResposta", "A."},
                                 {"figuraResposta", k == 3 ? "🧥" : "👍"}});
    const auto content =
        Game10Content::Read(engine::ContentFile::Parse(Game10Content::kFile, file.dump()), h.Engine().Clips());
    ASSERT_EQ(content.Lista.size(), 8u);
    EXPECT_EQ(content.Lista[3].Pergunta, "S3");
    EXPECT_EQ(content.Lista[3].RespostaCerta, "You should 3");
    EXPECT_EQ(content.figurasPergunta[3], "🥶");
    EXPECT_EQ(content.figurasResposta[3], "🧥");
}

}  // namespace
