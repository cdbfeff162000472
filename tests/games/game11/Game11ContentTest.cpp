/*
 * Loads the shipped Game 11 questions and checks that each has both recordings, contains "going
 * to" and has tiles that JuntaLetras joins into exactly its full sentence; eight are needed
 * because eight right sentences complete a game.
 */
#include <gtest/gtest.h>

#include "games/game11/Game11Content.hpp"
#include "games/game11/Game11Rule.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(Game11ContentTest, TheShippedQuestionsAreSpokenAndTheirTilesSpellTheAnswer) {
    Harness h;
    const Game11Content content = Game11Content::Load(h.Engine().GetResources(), h.Engine().Clips());
    ASSERT_GE(content.Lista.size(), 8u);
    for (const auto& info : content.Lista) {
        EXPECT_EQ(JuntaLetras(info.Letras), info.FraseCompleta);
        EXPECT_GT(info.AudioPergunta.length, 0) << info.FraseCompleta;
        EXPECT_GT(info.AudioResposta.length, 0) << info.FraseCompleta;
        EXPECT_NE(info.FraseCompleta.find("going to"), std::string::npos) << info.FraseCompleta;
    }
}

}  // namespace
