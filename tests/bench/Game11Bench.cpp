// The unscramble game at its busiest: a tile dragged over the live answer line, every tile's body live.
#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.hpp"
#include "engine/platform/InputEvent.hpp"
#include "engine/ui/UiSpace.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// The first question said and its tiles laid out, a finger holding tile "0" over the answer line.
void Dragging(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game11");
    game.Run(0.1);
    game.Click("Start");
    game.Run(5);
    const glm::vec2 from = engine::WorldCenter(game.Get("0"));
    const glm::vec2 to = engine::WorldCenter(game.Get("Resposta"));
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, from});
    game.Steps(1);
    for (int k = 1; k <= 10; ++k) {
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(k) / 10)});
        game.Steps(1);
    }
}

/// A frame step while the tile is moved back and forth over the line.
void BM_Game11DragStep(benchmark::State& state) {
    Harness game;
    Dragging(game);
    const glm::vec2 at = engine::WorldCenter(game.Get("Resposta"));
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, at + glm::vec2(flip ? 40 : -40, 0)});
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game11DragStep);

/// One software-rendered frame at 1920 x 1080 of that moment.
void BM_Game11SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &Dragging); }
BENCHMARK(BM_Game11SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
