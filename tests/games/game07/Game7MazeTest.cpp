/*
 * Plays the maze through the harness and checks walking, borders, ghosts, gifts, the countdown and
 * the arrow keys. Game7MazeTest opens the game and starts the walk before its tests, while the
 * parameterised fixtures just open it and leave the rest to the test. Some tests walk the avatar
 * with button clicks and simulated time; others call OnTriggerEnter or AcaoPersonagem directly or
 * set Tempo, so the outcome does not depend on where a ghost happens to be. NumAcao holds the
 * direction asked for (1 right, 2 left, 3 up, 4 down) and Rumo() the one being walked, 0 when
 * standing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Graphic.hpp"
#include "tests/games/game07/Game7Play.hpp"

namespace {

int Played(Harness& h, const std::string& clip) {
    return static_cast<int>(std::count(h.Mixer().played.begin(), h.Mixer().played.end(), clip));
}

class Game7MazeTest : public ::testing::Test, public Game7Play {
protected:
    void SetUp() override {
        Open();
        Start();
        start = Cell();
    }
    glm::ivec2 start{0, 0};
};

TEST_F(Game7MazeTest, AnAvatarAtTheEndOfACorridorStaysThereUntilANewDirection) {
    // Row 1 runs right from the start to column 5, where it ends.
    h.Click("Direita");
    h.Run(4);
    EXPECT_TRUE(AtMiddle({5, 1}));
    // The request outlives the walk: NumAcao is still 1 at the dead end while Rumo() has dropped
    // to 0.
    EXPECT_EQ(Move().NumAcao, 1);
    EXPECT_EQ(Move().Rumo(), 0);
    h.Run(1);
    EXPECT_TRUE(AtMiddle({5, 1}));
    h.Click("Baixo");
    h.Run(0.5);
    // Rows count downwards but y grows upwards, so going down makes y smaller.
    EXPECT_LT(At().y, Middle({5, 1}).y - kGame7Celula / 2);
    EXPECT_NEAR(At().x, Middle({5, 1}).x, 0.01f);
}

TEST_F(Game7MazeTest, ATurnAskedForBeforeTheCrossingIsTakenThere) {
    h.Click("Direita");
    h.Run(0.4);
    h.Click("Baixo");  // no corridor goes down here: the avatar walks on and turns at column 5
    EXPECT_EQ(Move().NumAcao, 4);
    h.Run(0.2);
    // Down has been asked for, yet the avatar is still walking right, since the turn waits for a
    // crossing that allows it.
    EXPECT_EQ(Move().Rumo(), 1);
    h.Run(3);
    EXPECT_NEAR(At().x, Middle({5, 1}).x, 0.01f);
    EXPECT_LT(At().y, Middle({5, 1}).y - kGame7Celula);
}

TEST_F(Game7MazeTest, TheAvatarWalksOnlyAlongCorridorsAndMirrorsGoingLeft) {
    h.Click("Cima");  // the start is a corner: nothing leads up
    h.Run(1);
    EXPECT_TRUE(AtMiddle(start));
    h.Click("Esquerda");
    h.Run(1);
    EXPECT_TRUE(AtMiddle(start));
    WalkTo({3, 1});
    EXPECT_FALSE(Mirrored());
    h.Click("Esquerda");
    h.Steps(3);
    EXPECT_TRUE(Mirrored());
    h.Click("Baixo");  // back at the start, down column 1
    h.Run(1);
    EXPECT_FALSE(Mirrored());
    EXPECT_NEAR(At().x, Middle(start).x, 0.01f);
}

TEST_F(Game7MazeTest, ADirectionTowardABorderTooCloseIsIgnored) {
    const engine::SceneObject& borda = h.Get("LimiteCenarioDireita");
    const float room = Game7_MovePlayer::kPertoDaBorda * static_cast<float>(h.Engine().screenSize.x);
    engine::SceneObject& player = h.Get("Player");
    player.SetWorldPosition(borda.WorldPosition() - glm::vec3(room - 1, 0, 0));
    // A request for up is planted first, so that a refused right leaves 3 and an accepted one
    // gives 1. The two positions lie one unit on either side of the limit, which is a share of the
    // screen's width.
    Move().NumAcao = 3;
    Move().AcaoPersonagem(1);
    EXPECT_EQ(Move().NumAcao, 3);
    player.SetWorldPosition(borda.WorldPosition() - glm::vec3(room + 1, 0, 0));
    Move().AcaoPersonagem(1);
    EXPECT_EQ(Move().NumAcao, 1);
}

class Game7BorderTest : public ::testing::TestWithParam<glm::ivec2>, public Game7Play {
protected:
    void SetUp() override { Open(); }
};

TEST_P(Game7BorderTest, EveryWayOutOfEveryCellIsFarEnoughFromTheBorders) {
    // The limit near a border grows with screenSize.x, so the size is set before the avatar is
    // tried in the cells.
    h.Engine().screenSize = GetParam();
    h.Steps(1);
    h.Click("Start");
    for (int y = 0; y < maze.Linhas(); ++y)
        for (int x = 0; x < maze.Colunas(); ++x) {
            if (!maze.Chao({x, y})) continue;
            h.Get("Player").SetLocalPosition(glm::vec3(Middle({x, y}), 0));
            const std::pair<glm::ivec2, int> ways[] = {{{1, 0}, 1}, {{-1, 0}, 2}, {{0, -1}, 3}, {{0, 1}, 4}};
            for (const auto& [step, id] : ways) {
                if (!maze.Chao(glm::ivec2(x, y) + step)) continue;
                // Cleared for each way, or the same id left over from an earlier cell could hide a
                // refusal.
                Move().NumAcao = 0;
                Move().AcaoPersonagem(id);
                EXPECT_EQ(Move().NumAcao, id) << "column " << x << ", row " << y << ", direction " << id;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, Game7BorderTest,
                         ::testing::Values(glm::ivec2(1920, 1080), glm::ivec2(2340, 1080), glm::ivec2(1024, 768),
                                           glm::ivec2(1080, 2340)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

TEST_F(Game7MazeTest, AGhostCostsFiveSecondsEachTouchButHurtsOnceInTwoSeconds) {
    engine::SceneObject& fantasma = h.Get("Fantasma0");
    const int tempo = Jogo().Tempo;
    Move().OnTriggerEnter(fantasma);
    EXPECT_EQ(Jogo().Tempo, tempo - 5);
    EXPECT_TRUE(Jogo().tomouDano);
    const auto* figura = h.Get("Player").FindChild("Figura")->GetComponent<engine::Picture>();
    EXPECT_EQ(figura->color, Game7_Principal::kFerido);
    EXPECT_EQ(Played(h, "fx:whoosh"), 1);
    h.Run(1);
    Move().OnTriggerEnter(fantasma);
    // One second of countdown and two touches of five: 180 would be 169 here. The second touch
    // falls within the two seconds of hurt, so it costs time but plays no second sound.
    EXPECT_EQ(Jogo().Tempo, tempo - 1 - 10);
    EXPECT_EQ(Played(h, "fx:whoosh"), 1);
    EXPECT_EQ(h.Text("TxtCronometro"), Game7_Principal::Relogio(tempo - 11));
    EXPECT_TRUE(h.Active("Bonus"));
    EXPECT_EQ(h.Text("Bonus"), "-5");
    // This is 2.05 seconds after the first touch but 1.05 after the second, so a touch while hurt
    // does not prolong the hurt.
    h.Run(1.05);
    EXPECT_FALSE(Jogo().tomouDano);
    EXPECT_EQ(figura->color, Game7_Principal::kInteiro);
}

TEST_F(Game7MazeTest, WalkingIntoAGhostCostsFiveSeconds) {
    // The first ghost walks row 5 from column 1 to 7 and back; the avatar goes down column 1 and then
    // along row 5, where it meets the ghost.
    int before = Jogo().Tempo;
    // Keeps the time from just before the latest step, so the drop measured below covers the
    // single step in which the ghost was met.
    const auto step = [&] {
        before = Jogo().Tempo;
        h.Steps(1);
    };
    h.Click("Baixo");
    // Stops about 40 units above the middle of row 5, so that right is asked for before the
    // crossing and taken there.
    for (int i = 0; i < 60 * 5 && Jogo().Danos() == 0 && At().y > Middle({1, 5}).y + 40; ++i) step();
    h.Click("Direita");
    for (int i = 0; i < 60 * 10 && Jogo().Danos() == 0; ++i) step();
    ASSERT_EQ(Jogo().Danos(), 1);
    const int drop = before - Jogo().Tempo;
    EXPECT_TRUE(drop == 5 || drop == 6) << drop << " (5, and 1 more when the countdown ticked in that step)";
    EXPECT_TRUE(Jogo().tomouDano);
}

TEST_F(Game7MazeTest, AGiftAddsTenSecondsEachAndGoes) {
    const auto gifts = maze.Onde(kGame7Presente);
    ASSERT_GE(gifts.size(), 2u);
    const int tempo = Jogo().Tempo;
    WalkTo(gifts[0]);
    EXPECT_EQ(Jogo().Presentes(), 1);
    EXPECT_EQ(Played(h, "fx:pass"), 1);
    EXPECT_TRUE(h.Active("Bonus"));
    EXPECT_EQ(h.Text("Bonus"), "+10");
    const int afterOne = Jogo().Tempo;
    // The walk to the gift must use up less than 20 seconds: from 180, more than 170 must be left
    // once the gift has added its 10.
    EXPECT_GT(afterOne, tempo - 20 + 10);
    // One step lets the taken gift leave the maze's children before they are counted.
    h.Steps(1);
    int left = 0;
    for (const auto& child : h.Get("Labirinto").Children()) left += child->name == "Presente";
    EXPECT_EQ(left, static_cast<int>(gifts.size()) - 1);
    Move().OnTriggerEnter(h.Get("Presente"));  // another gift
    EXPECT_EQ(Jogo().Tempo, afterOne + 10);
    EXPECT_EQ(Jogo().Presentes(), 2);
}

struct TimeOut {
    const char* name;
    int acertos;
    int pontos;
};

class Game7TimeOutTest : public ::testing::TestWithParam<TimeOut>, public Game7Play {
protected:
    void SetUp() override { Open(); }
};

TEST_P(Game7TimeOutTest, TheEndOfTheTimeEndsTheGameWithTheRightAnswersAtMostSix) {
    Start();
    for (int r = 0; r < GetParam().acertos; ++r) {
        ToChest();
        Answer(true);
        // A failed ASSERT inside ToChest or WalkTo returns from that helper alone, so the test has
        // to stop itself here.
        if (HasFailure()) return;
    }
    // Two ticks leave 1 and the game goes on; the third brings 0 and ends it.
    Jogo().Tempo = 3;
    h.Run(2.05);
    EXPECT_FALSE(Jogo().Acabou());
    h.Run(1);
    EXPECT_TRUE(Jogo().Acabou());
    EXPECT_EQ(h.Text("TxtCronometro"), "00:00");
    EXPECT_TRUE(Jogo().PararMovimentacao);
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Game7TimeOutTest,
                         ::testing::Values(TimeOut{"NoneRight", 0, 0}, TimeOut{"TwoRight", 2, 2},
                                           TimeOut{"SevenRightAreCappedAtSix", 7, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game7MazeTest, AGhostTakingTheTimeBelowZeroEndsTheGameAtTheNextTick) {
    Jogo().Tempo = 4;
    h.Run(0.5);
    Move().OnTriggerEnter(h.Get("Fantasma2"));
    // 4 - 5 = -1: the stored time goes below zero while the clock shows 00:00, and the end waits
    // for the next tick.
    EXPECT_EQ(Jogo().Tempo, -1);
    EXPECT_EQ(h.Text("TxtCronometro"), "00:00");
    EXPECT_FALSE(Jogo().Acabou());
    h.Run(0.5);
    EXPECT_TRUE(Jogo().Acabou());
}

TEST_F(Game7MazeTest, AnAnswerAfterTheTimeIsOverChangesNothing) {
    ToChest();
    Jogo().Tempo = 1;
    h.Run(1);
    ASSERT_TRUE(Jogo().Acabou());
    h.Click(Resposta(true));
    EXPECT_EQ(Jogo().Acertos, 0);
    EXPECT_EQ(Played(h, "fx:right"), 0);
    ToScore();
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), "0");
}

TEST_F(Game7MazeTest, TheArrowKeysAskForTheirDirectionOncePerPress) {
    h.Engine().axes.SetHeld(0, -1);  // down held
    h.Steps(1);
    EXPECT_EQ(Move().NumAcao, 4);
    // Overwritten so that a repeated request from the held key would show as 4.
    Move().NumAcao = 1;
    h.Steps(10);
    EXPECT_EQ(Move().NumAcao, 1) << "holding the key asks nothing more";
    h.Engine().axes.SetHeld(0, 0);
    h.Steps(1);
    h.Engine().axes.SetHeld(0, 1);  // up
    h.Steps(1);
    EXPECT_EQ(Move().NumAcao, 3);
    // Up is still held, so the 2 comes from the axis that has just changed.
    h.Engine().axes.SetHeld(-1, 1);  // left too
    h.Steps(1);
    EXPECT_EQ(Move().NumAcao, 2);
    // Going straight from -1 to 1 counts as a new press, without a release between.
    h.Engine().axes.SetHeld(1, 1);
    h.Steps(1);
    EXPECT_EQ(Move().NumAcao, 1);
    h.Engine().axes.SetHeld(0, 0);
}

}  // namespace
