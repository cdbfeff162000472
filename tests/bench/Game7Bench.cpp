// The costume maze at its busiest: the avatar walking a corridor with the three ghosts on their rounds,
// the countdown running, the friends, counters and direction buttons all on screen.
#include <benchmark/benchmark.h>

#include "games/game07/Game7_MovePlayer.hpp"
#include "games/game07/Game7_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

void Walk(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game7");
    game.Run(0.1);
    game.Click("Start");
    game.Run(0.5);
    game.Click("Player");
    game.Click("Direita");
    game.Run(0.5);
}

/// One step, the avatar kept walking to and fro along the first corridor and the time kept from running
/// out.
void StepOn(Harness& game, Game7_Principal& jogo, Game7_MovePlayer& move) {
    jogo.Tempo = 180;
    if (move.Rumo() == 0) move.NumAcao = move.NumAcao == 1 ? 2 : 1;
    game.Engine().Step(Harness::kFrame);
}

void StepOn(Harness& game, int) {
    StepOn(game, *game.Get("Controle").GetComponent<Game7_Principal>(), *game.Get("Player").GetComponent<Game7_MovePlayer>());
}

void BM_Game7WalkStep(benchmark::State& state) {
    Harness game;
    Walk(game);
    auto& jogo = *game.Get("Controle").GetComponent<Game7_Principal>();
    auto& move = *game.Get("Player").GetComponent<Game7_MovePlayer>();
    for (auto _ : state) StepOn(game, jogo, move);
}
BENCHMARK(BM_Game7WalkStep);

/// One software-rendered frame at 1920 x 1080 of the same moment, the game stepped on before each.
void BM_Game7SoftwareFrame(benchmark::State& state) {
    bench::SoftwareFrames(state, &Walk, {1920, 1080}, &StepOn);
}
BENCHMARK(BM_Game7SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
