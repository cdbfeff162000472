// The world as a player skates it: the character turning, the camera following, the scenery moving on.
#include <benchmark/benchmark.h>

#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// A world profile skating for ten seconds with the joystick held a little to the right.
void Skate(Harness& game) {
    Estaticos3D::Logado = "Player1";
    Estaticos3D::COM3D = "S";
    game.Store().SetString("Sexo_Player1", "F");
    game.Load("Game");
    game.Steps(1);
    Estaticos3D::eixoX = 0.4f;
    game.Run(10);
}

void BM_WorldStep(benchmark::State& state) {
    Harness game;
    Skate(game);
    for (auto _ : state) game.Engine().Step(Harness::kFrame);
}
BENCHMARK(BM_WorldStep);

void BM_WorldSoftwareFrame(benchmark::State& state) {
    bench::SoftwareFrames(state, &Skate, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                          [](Harness& game, int) { game.Engine().Step(Harness::kFrame); });
}
BENCHMARK(BM_WorldSoftwareFrame)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
