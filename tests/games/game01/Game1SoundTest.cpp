/*
 * Loads game 1 straight into its scene, waits until cards can be pressed, presses one card and
 * compares the sounds logged by the mixer, in order. The fixture picks the card from the game's
 * own round and word lists, so the test does not depend on particular words. Both cases share one
 * body, and the flag selects the card and the expected sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Mixer.hpp"
#include "games/game01/Game1.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// A press on the first round's board, once its cards count: the right card (the round's first word)
/// or a card of no word of the round.
struct PressCase {
    const char* name;
    bool right;
};

class Game1SoundTest : public ::testing::TestWithParam<PressCase> {
protected:
    Harness h;

    Game1& Jogo() const { return *h.Get("Controle").GetComponent<Game1>(); }
    // Returns the first match in card order. In a round of red and blue, a right card says red and
    // a wrong one says neither, so a card saying blue is not used for either case.
    std::string Card(bool right) const {
        const auto& words = Jogo().infos[0].palavra;
        const auto& palavras = Jogo().palavras;
        for (std::size_t i = 0; i < palavras.size(); ++i) {
            const bool inRound = std::find(words.begin(), words.end(), palavras[i]) != words.end();
            if (right ? palavras[i] == words[0] : !inRound) return "Card" + std::to_string(i);
        }
        ADD_FAILURE() << "no such card";
        return "";
    }
};

TEST_P(Game1SoundTest, APressPlaysItsEffectBeforeTheWord) {
    Estaticos3D::COM3D = "N";
    h.Load("Game1");
    h.Click("Start");
    // The wait is capped at 3600 steps, so a game that never accepts presses fails the assertion
    // below instead of hanging.
    for (int step = 0; step < 60 * 60 && !Jogo().PodeClicar(); ++step) h.Steps(1);
    ASSERT_TRUE(Jogo().PodeClicar());
    // Drops the sounds of the start and the presentation, so that what is compared comes from the
    // press.
    h.Mixer().played.clear();

    h.Click(Card(GetParam().right));
    const std::vector<std::string> expected =
        GetParam().right ? std::vector<std::string>{"fx:click", "fx:right", Jogo().infos[0].audioRodada[0].id}
                         : std::vector<std::string>{"fx:click", "fx:wrong"};
    auto played = h.Mixer().played;
    played.erase(std::remove(played.begin(), played.end(), "fx:flip"), played.end());  // the card turns to mark it
    EXPECT_EQ(played, expected);
}

INSTANTIATE_TEST_SUITE_P(Presses, Game1SoundTest,
                         ::testing::Values(PressCase{"RightCardChimesThenSaysItsWord", true},
                                           PressCase{"WrongCardSoundsWrong", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
