// The interview at its busiest: a box held over the question, moved every frame, all areas live.
#include <benchmark/benchmark.h>

#include "tests/bench/HeldPiece.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// The first question shown, with its first box taken up by the finger and held over the question.
void Game15Dragging(Harness& game) {
    game.Load("Game15");
    game.Run(0.1);
    game.Click("Start");
    game.Run(0.5);
    const glm::vec2 from = bench::Centre(game, "Resposta0");
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, from});
    game.Steps(1);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Move, bench::Centre(game, "Pergunta")});
    game.Steps(1);
}

void BM_Game15FrameStep(benchmark::State& state) { bench::HeldPieceSteps(state, &Game15Dragging, "Pergunta"); }
BENCHMARK(BM_Game15FrameStep);

void BM_Game15SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &Game15Dragging); }
BENCHMARK(BM_Game15SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
