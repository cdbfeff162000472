// The world as a player skates it: the character turning, the camera following, the scenery moving on.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "state/Estaticos3D.hpp"
#include "world/Anda.hpp"
#include "world/ControleObjetos.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// A world profile on its skates with the spawner's six obstacles ahead (the character held still, so
/// none is passed) and the two patrols going back and forth. The measures keep to twenty seconds of
/// game time after it, in which no obstacle reaches the character.
void Skate(Harness& game) {
    Estaticos3D::Logado = "Player1";
    Estaticos3D::COM3D = "S";
    game.Store().SetString("Sexo_Player1", "F");
    game.Load("Game");
    game.Steps(1);
    game.Engine().FindWithTag("Player")->GetComponent<Anda>()->Velocidade = 0;
    game.Run(19);
    if (game.Get("Obstaculos").GetComponent<ControleObjetos>()->NaCena() < 6) std::abort();
}

void BM_WorldStep(benchmark::State& state) {
    Harness game;
    Skate(game);
    for (auto _ : state) game.Engine().Step(Harness::kFrame);
}
BENCHMARK(BM_WorldStep)->Iterations(1200);

void BM_WorldSoftwareFrame(benchmark::State& state) {
    bench::SoftwareFrames(state, &Skate, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                          [](Harness& game, int) { game.Engine().Step(Harness::kFrame); });
}
BENCHMARK(BM_WorldSoftwareFrame)->Args({1920, 1080})->Args({1280, 720})->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
