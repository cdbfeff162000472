// Drag the box to the photo at its busiest: the box held over a photo, moved every frame, the photo under
// it lit up, every drop area live.
#include <benchmark/benchmark.h>

#include "engine/ui/PointerSimulator.hpp"
#include "games/game14/Game14.hpp"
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

/// The first round's recording played, and the box taken up by the finger and held over a photo.
void Game14Holding(Harness& game) {
    game.Load("Game14");
    game.Run(0.1);
    game.Click("Start");
    game.Click("Ouvir");
    game.Run(game.Get("Script").GetComponent<Game14>()->Atual().audioRodada.length + 0.5);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, Centre(game, "Caixa")});
    game.Steps(1);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Move, Centre(game, "BTN1")});
    game.Steps(3);
}

void BM_Game14FrameStep(benchmark::State& state) {
    Harness game;
    Game14Holding(game);
    const glm::vec2 over = Centre(game, "BTN1");
    bool left = false;
    for (auto _ : state) {
        left = !left;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, over + glm::vec2(left ? -30.0f : 30.0f, 0)});
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game14FrameStep);

void BM_Game14SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &Game14Holding); }
BENCHMARK(BM_Game14SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
