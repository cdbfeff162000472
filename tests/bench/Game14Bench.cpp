// Drag the box to the photo at its busiest: the box held over a photo, moved every frame, the photo under
// it lit up, every drop area live.
#include <benchmark/benchmark.h>

#include "games/game14/Game14.hpp"
#include "tests/bench/HeldPiece.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// The first round's recording played, and the box taken up by the finger and held over a photo.
void Game14Holding(Harness& game) {
    game.Load("Game14");
    game.Run(0.1);
    game.Click("Start");
    game.Click("Ouvir");
    game.Run(game.Get("Script").GetComponent<Game14>()->Atual().audioRodada.length + 0.5);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, bench::Centre(game, "Caixa")});
    game.Steps(1);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Move, bench::Centre(game, "BTN1")});
    game.Steps(3);
}

void BM_Game14FrameStep(benchmark::State& state) { bench::HeldPieceSteps(state, &Game14Holding, "BTN1"); }
BENCHMARK(BM_Game14FrameStep);

void BM_Game14SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &Game14Holding); }
BENCHMARK(BM_Game14SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
