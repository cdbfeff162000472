// Where are my friends at its busiest: the scenery sliding from one quarter to the next while a clue
// is pending, every friend, landmark and question on screen.
#include <benchmark/benchmark.h>

#include "games/game06/Game6.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Opens the game, asks the first question and starts the scenery sliding to the right.
void SlideWithAClue(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game6");
    game.Run(0.1);
    game.Click("Start");
    game.Click("Pergunta0");
    auto& jogo = *game.Get("Controle").GetComponent<Game6>();
    game.Run(jogo.audiosP[0].length + Harness::kFrame);
    game.Click("Direita");
    game.Steps(5);
}

/// A step of the slide, the scenery sent back and forth so that it never comes to rest.
void BM_Game6SlideStep(benchmark::State& state) {
    Harness game;
    SlideWithAClue(game);
    auto& jogo = *game.Get("Controle").GetComponent<Game6>();
    bool right = true;
    int step = 0;
    for (auto _ : state) {
        if (++step % 12 == 0) {
            right = !right;
            right ? jogo.Direita() : jogo.Esquerda();
        }
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game6SlideStep);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game6SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &SlideWithAClue); }
BENCHMARK(BM_Game6SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
