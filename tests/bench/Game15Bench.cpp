// The interview at its busiest: a box held over the question, moved every frame, all areas live.
#include <benchmark/benchmark.h>

#include "engine/ui/PointerSimulator.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// The centre of an object on the screen.
glm::vec2 Centre(Harness& game, const std::string& name) {
    glm::vec2 at{0, 0};
    std::string error;
    engine::PointerSimulator(game.Engine()).CenterOf(name, at, error);
    return at;
}

/// The first question shown, with its first box taken up by the finger and held over the question.
void Game15Dragging(Harness& game) {
    game.Load("Game15");
    game.Run(0.1);
    game.Click("Start");
    game.Run(0.5);
    const glm::vec2 from = Centre(game, "Resposta0");
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, from});
    game.Steps(1);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Move, Centre(game, "Pergunta")});
    game.Steps(1);
}

void BM_Game15FrameStep(benchmark::State& state) {
    Harness game;
    Game15Dragging(game);
    const glm::vec2 over = Centre(game, "Pergunta");
    bool left = false;
    for (auto _ : state) {
        left = !left;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, over + glm::vec2(left ? -30.0f : 30.0f, 0)});
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game15FrameStep);

void BM_Game15SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &Game15Dragging); }
BENCHMARK(BM_Game15SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
