// The TVs at their busiest: ten screens, and a picture carried by the finger over one of them, which
// glows, with the nine others on the table.
#include <benchmark/benchmark.h>

#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Starts the game and holds picture 0 over screen 0.
void HoldAPicture(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game16");
    game.Run(0.1);
    game.Click("Start");
    game.Run(0.5);
    const glm::vec2 from(game.Get("BTN0").WorldPosition());
    const glm::vec2 to(game.Get("Sombra0").WorldPosition());
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, from});
    game.Steps(1);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Move, to});
    game.Steps(3);
}

void BM_Game16DragStep(benchmark::State& state) {
    Harness game;
    HoldAPicture(game);
    const glm::vec2 at(game.Get("BTN0").WorldPosition());
    float wiggle = 1;
    for (auto _ : state) {
        wiggle = -wiggle;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, at + glm::vec2(wiggle, 0)});
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game16DragStep);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game16SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &HoldAPicture); }
BENCHMARK(BM_Game16SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
