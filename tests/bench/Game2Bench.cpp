// The balloon cannon at its busiest: a live round, three balloons sinking and swaying, the finger held
// and aiming with the aim line shown, and balls in flight.
#include <benchmark/benchmark.h>

#include "games/game02/Game2_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Between the middle balloon and the right one, so that the balls hit nothing.
glm::vec2 Vazio(Harness& game) { return glm::vec2(game.Get("Canhao").WorldPosition()) + glm::vec2(180, 420); }

/// Starts the game, waits for the first live round, fires two balls and holds the finger down.
void AimWithBallsInFlight(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game2");
    game.Run(0.1);
    game.Click("Start");
    auto& jogo = *game.Get("Controle").GetComponent<Game2_Principal>();
    while (!jogo.AoVivo()) game.Steps(1);
    game.Run(0.5);
    for (int shot = 0; shot < 2; ++shot) {
        game.Engine().PostPointer({engine::PointerEvent::Kind::Down, Vazio(game)});
        game.Steps(1);
        game.Engine().PostPointer({engine::PointerEvent::Kind::Up, Vazio(game)});
        game.Steps(20);
    }
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, Vazio(game)});
    game.Steps(1);
}

void BM_Game2AimStep(benchmark::State& state) {
    Harness game;
    AimWithBallsInFlight(game);
    auto& jogo = *game.Get("Controle").GetComponent<Game2_Principal>();
    const glm::vec2 at = Vazio(game);
    float wiggle = 1;
    int step = 0;
    for (auto _ : state) {
        wiggle = -wiggle;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, at + glm::vec2(wiggle, 0)});
        // A ball every second, so that two are always flying; the balloons are put back on top before
        // they reach the bottom, so that the round stays live.
        if (++step % 60 == 0) {
            game.Engine().PostPointer({engine::PointerEvent::Kind::Up, at});
            game.Engine().PostPointer({engine::PointerEvent::Kind::Down, at});
        }
        if (step % 120 == 0)
            for (std::size_t i = 0; i < jogo.Baloes.size(); ++i) jogo.Baloes[i]->SetLocalPosition(jogo.posiInicial[i]);
        game.Engine().Step(Harness::kFrame);
    }
    if (!jogo.AoVivo()) state.SkipWithError("the round was decided");
}
BENCHMARK(BM_Game2AimStep);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game2SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &AimWithBallsInFlight); }
BENCHMARK(BM_Game2SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
