/*
 * Checks the corridors, reachable cells and floor test of a small hand-drawn maze.
 */
#include <gtest/gtest.h>

#include "games/game07/Game7Labirinto.hpp"

namespace {

using Corredor = Game7Labirinto::Corredor;

TEST(Game7LabirintoTest, CorridorsAreTheStraightRunsOfTwoOrMoreFloorCells) {
    const Game7Labirinto maze({"#######",
                               "#P..#.#",
                               "#.#...#",
                               "#######"});
    // Horizontal runs come first, then vertical ones; a run of one cell, such as column 5 in row
    // 1, is left out.
    const std::vector<Corredor> expected{{{1, 1}, {3, 1}, false}, {{3, 2}, {5, 2}, false}, {{1, 1}, {1, 2}, true},
                                         {{3, 1}, {3, 2}, true},  {{5, 1}, {5, 2}, true}};
    EXPECT_EQ(maze.Corredores(), expected);
    // The count includes the starting cell; a wall gives 0.
    EXPECT_EQ(maze.Alcancaveis({5, 1}), 8);
    EXPECT_EQ(maze.Alcancaveis({2, 2}), 0);
    EXPECT_EQ(maze.Praca(), glm::ivec2(-1, -1));
    EXPECT_FALSE(maze.Chao({-1, 1}));
    EXPECT_FALSE(maze.Chao({1, 9}));
}

}  // namespace
