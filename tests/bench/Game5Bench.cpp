// The aquarium at its busiest: seven animals swimming in the tank and the question panel open over it.
#include <benchmark/benchmark.h>

#include "games/game05/Game5_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Answers seven pictures right and opens the eighth: seven animals and six paths in the tank, the
/// answers popping in on the panel.
void FillTheTank(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game5");
    game.Run(0.1);
    game.Click("Start");
    auto& jogo = *game.Get("Controle").GetComponent<Game5_Principal>();
    for (int figura = 0; figura < 8; ++figura) {
        game.Click(std::to_string(figura));
        if (figura == 7) break;
        const InfoGame5& q = jogo.Lista[static_cast<std::size_t>(figura)];
        for (int i = 0; i < 3; ++i) {
            const std::string resposta = "Resposta" + std::to_string(i);
            if (game.Text(resposta) != q.Respostas[0]) continue;
            game.Click(resposta);
            break;
        }
        game.Run(2 * q.Audio.length + 3 * Harness::kFrame);
    }
}

void BM_Game5Step(benchmark::State& state) {
    Harness game;
    FillTheTank(game);
    for (auto _ : state) game.Engine().Step(Harness::kFrame);
}
BENCHMARK(BM_Game5Step);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game5SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &FillTheTank); }
BENCHMARK(BM_Game5SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
