// The parrot cards at their busiest: the card falling and swaying, the parrot bobbing, a wrong board
// shaking and the parrot shaking her head, under the cover that fades in over the boards.
#include <benchmark/benchmark.h>

#include "games/game09/Lesson9Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Starts the game and clicks a wrong board: the judgement's motions run, and the next card falls
/// once the error sound is over.
void WrongBoard(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game9");
    game.Run(0.1);
    game.Click("Start");
    game.Run(1);
    const int comida = game.Get("Script").GetComponent<Lesson9Principal>()->Comida();
    game.Click("Prancha" + std::to_string((comida + 1) % Lesson9Principal::kRodadas));
    game.Steps(2);
}

/// A step of the falling card with everything the scene moves: the wrong board's shake and the cover
/// first, then the next card falling for ever (put back at the top halfway down, so it never lands).
void BM_Game9FallStep(benchmark::State& state) {
    Harness game;
    WrongBoard(game);
    engine::SceneObject& carta = game.Get("Carta");
    const glm::vec3 topo{Lesson9Principal::kInicioX, Lesson9Principal::kInicioY, 0};
    for (auto _ : state) {
        game.Engine().Step(Harness::kFrame);
        if (carta.LocalPosition().y < 0) carta.SetLocalPosition(topo);
    }
}
BENCHMARK(BM_Game9FallStep);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game9SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &WrongBoard); }
BENCHMARK(BM_Game9SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
