/*
 * Checks the spoken side of game 2's questions, first on the shipped content and then on a
 * document built in memory with one wrong spoken answer. Both go through Game2Content and the
 * harness's clips, so the first test sees the clip ids and lengths that loading yields, and the
 * second sees the error that reading throws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resource/ContentFile.hpp"
#include "games/game02/Game2Content.hpp"
#include "games/game02/Game2_Principal.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(Game2ContentTest, EveryShippedQuestionIsSpokenAndAnsweredAloudByItsRightAnswer) {
    Harness h;
    const Game2Content content = Game2Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    // A game runs for up to kRodadas rounds with a question each, so the list must hold at least
    // that many.
    ASSERT_GE(content.ListaGame.size(), static_cast<std::size_t>(Game2_Principal::kRodadas));
    std::set<std::string> perguntas;
    for (const InfoGame2& info : content.ListaGame) {
        EXPECT_GT(info.AudioPergunta.length, 0) << info.AudioPergunta.id;
        EXPECT_EQ(info.AudioResposta.id, info.Respostas[0]);
        EXPECT_GT(info.AudioResposta.length, 0) << info.Respostas[0];
        perguntas.insert(info.AudioPergunta.id);
    }
    // The set drops duplicates, so equal sizes show that no question appears twice in the list.
    EXPECT_EQ(perguntas.size(), content.ListaGame.size());
}

TEST(Game2ContentTest, ASpokenAnswerThatIsNotTheRightAnswerIsRefused) {
    Harness h;
    nlohmann::json file = {{"ListaGame", nlohmann::json::array()}};
    // Index 4 alone speaks an answer other than its first one; the message counts from 1, hence
    // record 5.
    for (int k = 0; k < 10; ++k)
        file["ListaGame"].push_back({{"AudioPergunta", "Can you swim?"},
                                     {"Respostas", {"Yes, I can.", "Yes, I do.", "Yes, I am."}},
                                     {"AudioResposta", k == 4 ? "Yes, I do." : "Yes, I can."}});
    try {
        Game2Content::Read(engine::ContentFile::Parse(Game2Content::kFile, file.dump()), h.Engine().Clips());
        FAIL() << "read";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), "content/game02.json: record 5 of \"ListaGame\": field \"AudioResposta\": "
                                   "should say the right answer \"Yes, I can.\"");
    }
}

}  // namespace
