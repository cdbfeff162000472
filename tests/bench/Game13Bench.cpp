// The zombies at their busiest: pots with bubbles riding the whole conveyor, the zombie waddling on
// the grass and a shot in flight, fired again as soon as the gun is free.
#include <benchmark/benchmark.h>

#include "games/game13/Game13_Move.hpp"
#include "games/game13/Game13_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Plays 14 s past the opening with the gun at the far right, where no pot meets the zombie, so that
/// the conveyor fills with pots; the zombie stands where it came in, so the moment lasts however long
/// the benchmark runs (it would otherwise reach the house and end the game).
void FillTheConveyor(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game13");
    game.Run(0.1);
    game.Click("Start");
    game.Run(6.1);
    auto& jogo = *game.Get("Controle").GetComponent<Game13_Principal>();
    jogo.Zumbi->GetComponent<Game13_Move>()->Velocidade = 0;
    jogo.ObjArma->SetLocalPosition({700, 0, 0});
    game.Run(14);
    jogo.InstanciaTiro();
    game.Steps(10);
}

void BM_Game13Step(benchmark::State& state) {
    Harness game;
    FillTheConveyor(game);
    auto& jogo = *game.Get("Controle").GetComponent<Game13_Principal>();
    for (auto _ : state) {
        jogo.InstanciaTiro();
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game13Step);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game13SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &FillTheConveyor); }
BENCHMARK(BM_Game13SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
