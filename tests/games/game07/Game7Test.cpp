/*
 * Plays the costume maze and checks the score, the opening panel, the start of the walk and the
 * question panel. The parameterised tests answer chests until the game ends by eight right answers
 * or by three wrong ones, then read the result screen. Most other tests stop at one stage: Open()
 * leaves the opening panel up, Start() dismisses it and starts the walk, ToChest() walks until a
 * question opens, and a click on an answer has it judged. That order matters, as nothing moves
 * before the avatar has been clicked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game07/Game7Placar.hpp"
#include "tests/games/game07/Game7Play.hpp"

namespace {

int Played(Harness& h, const std::string& clip) {
    return static_cast<int>(std::count(h.Mixer().played.begin(), h.Mixer().played.end(), clip));
}

class Game7Test : public ::testing::Test, public Game7Play {
protected:
    void SetUp() override { Open(); }
};

// The score is 10 less the wrong answers: 2 wrong give 8. A third wrong one would end the game, so
// the cases stop at 2.
struct Pass {
    const char* name;
    int erros;
    int pontos;
};

class Game7PassTest : public ::testing::TestWithParam<Pass>, public Game7Play {
protected:
    void SetUp() override { Open(); }
};

TEST_P(Game7PassTest, EightChestsAnsweredRightScoreTenLessTheWrongOnesAndPay) {
    Start();
    for (int r = 0; r < Game7_Principal::kRodadas; ++r) {
        ToChest();
        // The wrong answers fall one to a round, in the first rounds. The chest stays, and its
        // question opens again after the avatar has left the cell and come back.
        if (r < GetParam().erros) {
            Answer(false);
            StepOffAndBack();
            ASSERT_TRUE(Asking());
        }
        // The last right answer is left to the click after the loop: Answer() would let time run
        // on, while the end has to be seen before the result screen replaces the game.
        if (r + 1 < Game7_Principal::kRodadas) Answer(true);
        if (HasFailure()) return;
    }
    h.Click(Resposta(true));
    EXPECT_TRUE(Jogo().Acabou());
    EXPECT_EQ(Jogo().Erros, GetParam().erros);
    ToScore();
    h.ExpectPaidResult(7, "Lucas", GetParam().pontos);
}

INSTANTIATE_TEST_SUITE_P(Cases, Game7PassTest,
                         ::testing::Values(Pass{"Flawless", 0, 10}, Pass{"OneWrong", 1, 9}, Pass{"TwoWrong", 2, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Fail {
    const char* name;
    int acertos;
    int pontos;
};

class Game7FailTest : public ::testing::TestWithParam<Fail>, public Game7Play {
protected:
    void SetUp() override { Open(); }
};

TEST_P(Game7FailTest, TheThirdWrongAnswerEndsTheGameWithTheRightOnesAtMostSixAndPaysNothing) {
    Start();
    for (int r = 0; r < GetParam().acertos; ++r) {
        ToChest();
        Answer(true);
        if (HasFailure()) return;
    }
    // With 7 right answers this is the eighth and last chest, so 7 is the most a lost game can
    // have; it scores 6.
    ToChest();
    for (int e = 0; e < Game7_Principal::kErros; ++e) {
        if (e > 0) StepOffAndBack();
        ASSERT_TRUE(Asking());
        h.Click(Resposta(false));
        // After the third wrong answer the game is over, so the wait is left to ToScore().
        if (e + 1 < Game7_Principal::kErros) h.Run(Game7_Principal::kVolta + Harness::kFrame);
    }
    EXPECT_TRUE(Jogo().Acabou());
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    // A score of 0 writes no entry, and GetInt gives 0 for the missing key.
    EXPECT_EQ(h.Store().HasKey("Lucas_Game_7"), GetParam().pontos > 0);
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_7"), GetParam().pontos);
    EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Game7FailTest,
                         ::testing::Values(Fail{"NoneRight", 0, 0}, Fail{"FiveRight", 5, 5},
                                           Fail{"SevenRightAreCappedAtSix", 7, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game7Test, TheFriendsGetTheirHeadsAndNamesInShuffledPlacesAndEachSaysItsLine) {
    // Sets drop the order, so equality shows that the buttons share out the same places, not that
    // any of them moved.
    std::set<std::pair<float, float>> before;
    for (const auto& botao : Jogo().BotoesPersonagem) before.insert({botao->WorldPosition().x, botao->WorldPosition().y});
    h.Click("Start");
    std::set<std::pair<float, float>> after;
    for (std::size_t i = 0; i < Jogo().Lista.size(); ++i) {
        const auto& botao = Jogo().BotoesPersonagem[i];
        const InfoGame7& amigo = Jogo().Lista[i];
        EXPECT_EQ(botao->FindChild("Cabeca")->GetComponent<engine::Picture>()->emoji, amigo.ImgCabeca);
        EXPECT_EQ(botao->FindChild("Label")->GetComponent<engine::TextLabel>()->text + "'s", amigo.Resposta);
        after.insert({botao->WorldPosition().x, botao->WorldPosition().y});
    }
    EXPECT_EQ(after, before);

    h.Click("Personagem3");
    EXPECT_EQ(h.Mixer().played.back(), Jogo().Lista[3].Audio.id);
    EXPECT_TRUE(h.Get("Personagem3").FindChild("Falando")->ActiveSelf());
    h.Click("Personagem5");  // a voice is playing: ignored
    EXPECT_EQ(Played(h, Jogo().Lista[5].Audio.id), 0);
    // Two frames beyond the clip's length leave room for the end of the voice to be noticed.
    h.Run(Jogo().Lista[3].Audio.length + 2 * Harness::kFrame);
    EXPECT_FALSE(h.Get("Personagem3").FindChild("Falando")->ActiveSelf());
    h.Click("Personagem5");
    EXPECT_EQ(h.Mixer().played.back(), Jogo().Lista[5].Audio.id);
}

TEST_F(Game7Test, NothingMovesUntilTheAvatarIsClickedThenTheCountdownRuns) {
    h.Click("Start");
    const glm::vec3 fantasma = h.Get("Fantasma0").LocalPosition();
    EXPECT_FALSE(h.Interactable("Direita"));
    EXPECT_TRUE(h.Active("Dica"));
    h.Run(3);
    EXPECT_EQ(h.Text("TxtCronometro"), "03:00");
    EXPECT_EQ(h.Get("Fantasma0").LocalPosition(), fantasma);
    h.Click("Player");
    EXPECT_TRUE(h.Interactable("Direita"));
    EXPECT_FALSE(h.Active("Dica"));
    h.Run(1);
    EXPECT_EQ(h.Text("TxtCronometro"), "02:59");
    EXPECT_NE(h.Get("Fantasma0").LocalPosition(), fantasma);
    h.Click("Player");  // only the first click counts
    h.Run(1);
    // 180 - 2 = 178; a second countdown started by the second click would have taken off more.
    EXPECT_EQ(Jogo().Tempo, 178);
}

TEST(Game7RelogioTest, ShowsMinutesAndSeconds) {
    // 75 is 1 minute and 15 seconds, and both parts are padded to two digits. A negative time,
    // which a ghost's touch can cause, shows as 00:00.
    const std::pair<int, const char*> cases[] = {{180, "03:00"}, {75, "01:15"}, {65, "01:05"}, {59, "00:59"},
                                                 {9, "00:09"},   {0, "00:00"},  {-4, "00:00"}};
    for (const auto& [tempo, text] : cases) EXPECT_EQ(Game7_Principal::Relogio(tempo), text) << tempo;
}

TEST_F(Game7Test, AChestFreezesTheMazeAndAsksItsCostumeInBlack) {
    Start();
    ToChest();
    const InfoGame7& c = Jogo().Atual();
    // Addresses are compared: Atual() refers to the element of Lista itself, the one SortRodada
    // picks for the round.
    EXPECT_EQ(&c, &Jogo().Lista[static_cast<std::size_t>(Jogo().SortRodada[0])]);
    EXPECT_TRUE(Jogo().PararMovimentacao);
    EXPECT_EQ(h.Text("TxtPergunta"), c.Pergunta);
    const auto* figura = h.Get("ImgPergunta").GetComponent<engine::Picture>();
    EXPECT_EQ(figura->emoji, c.ImgCorpo);
    EXPECT_EQ(figura->color, (engine::Color{0, 0, 0, 1}));
    const glm::vec3 at = h.Get("Player").LocalPosition();
    const glm::vec3 fantasma = h.Get("Fantasma1").LocalPosition();
    const int tempo = Jogo().Tempo;
    h.Run(2);
    EXPECT_EQ(h.Get("Player").LocalPosition(), at);
    EXPECT_EQ(h.Get("Fantasma1").LocalPosition(), fantasma);
    EXPECT_EQ(Jogo().Tempo, tempo - 2) << "the countdown runs on while a question is open";
}

TEST_F(Game7Test, ARightAnswerColoursTheCostumeFillsTheGapAndRemovesTheChest) {
    Start();
    ToChest();
    const InfoGame7 c = Jogo().Atual();
    const glm::ivec2 chest = Cell();
    h.Click(Resposta(true));
    // The clip's id is the sentence it speaks, so it doubles as the text with the gap filled.
    EXPECT_EQ(h.Text("TxtPergunta"), c.AudioResposta.id);
    EXPECT_EQ(h.Get("ImgPergunta").GetComponent<engine::Picture>()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Played(h, "fx:right"), 1);
    EXPECT_EQ(Played(h, c.AudioResposta.id), 1);
    EXPECT_TRUE(h.Active("Selo"));
    EXPECT_FALSE(HasChest(chest));
    EXPECT_EQ(Jogo().Rodada, 1);
    // Looking 0.1 seconds before and after kVolta brackets the moment at which the panel closes.
    h.Run(Game7_Principal::kVolta - 0.1);
    EXPECT_TRUE(Asking());
    h.Run(0.2);
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(Jogo().PararMovimentacao);
    EXPECT_EQ(h.Text("Rodada"), "1/8");
    // Rodada has already moved on to 1, so the friend of the answered question is looked up with
    // round 0.
    const auto& amigo = Jogo().BotoesPersonagem[static_cast<std::size_t>(Jogo().SortRodada[0])];
    EXPECT_TRUE(amigo->FindChild("Certo")->ActiveSelf());
}

TEST_F(Game7Test, AWrongAnswerKeepsTheChestAndAsksTheSameCostumeThereAgain) {
    Start();
    ToChest();
    const std::string pergunta = Jogo().Atual().Pergunta;
    const glm::ivec2 chest = Cell();
    const std::string errada = Resposta(false);
    h.Click(errada);
    EXPECT_EQ(Played(h, "fx:wrong"), 1);
    EXPECT_EQ(h.Text("TxtPergunta"), pergunta);
    EXPECT_EQ(h.Get("ImgPergunta").GetComponent<engine::Picture>()->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(HasChest(chest));
    h.Click(Resposta(true));  // while the answer is judged the cover takes the press
    EXPECT_TRUE(h.Active("telaBloqueio"));
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_EQ(Jogo().Erros, 1);
    h.Run(Game7_Principal::kVolta + Harness::kFrame);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, Game7Placar::kVidaGasta);
    StepOffAndBack();
    ASSERT_TRUE(Asking());
    EXPECT_EQ(h.Text("TxtPergunta"), pergunta);
}

TEST_F(Game7Test, APressOnAnAnswerWhileOneIsJudgedOnlyShowsTheCover) {
    Start();
    ToChest();
    engine::SceneObject& errada = h.Get(Resposta(false));
    Jogo().TestarAcerto(errada);
    // With the cover hidden, the refusal of the next call has to come from TestarAcerto itself,
    // which puts the cover back and judges nothing.
    Jogo().telaBloqueio->SetActive(false);
    Jogo().TestarAcerto(h.Get(Resposta(true)));
    EXPECT_TRUE(h.Active("telaBloqueio"));
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_EQ(Jogo().Erros, 1);
}

}  // namespace
