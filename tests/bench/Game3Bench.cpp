// Frame steps and software-rendered frames of Game 3's jigsaw, at its busiest.
#include <benchmark/benchmark.h>

#include <string>

#include "games/game03/Game3_Card.hpp"
#include "games/game03/Game3_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Plays the memory game through: each pair found at the first attempt.
void FindAllPairs(Harness& game) {
    game.Load("Game3");
    game.Steps(1);
    game.Click("Start");
    auto& jogo = *game.Get("Controle").GetComponent<Game3_Principal>();
    for (int id = 0; id < Game3_Principal::kPares; ++id) {
        for (int i = 0; i < Game3_Principal::kPecas; ++i)
            if (game.Get("Card" + std::to_string(i)).GetComponent<Game3_Card>()->ID == id) game.Click("Card" + std::to_string(i));
        game.Run(2.1 + jogo.Audio[static_cast<std::size_t>(id)].length);
    }
    game.Run(1.1);
}

/// The jigsaw with half its pieces placed, the other eight and all sixteen slots live, one piece held
/// over the board by a finger that keeps moving.
void BM_Game3JigsawStep(benchmark::State& state) {
    Harness game;
    Estaticos3D::Logado = "Player1";
    FindAllPairs(game);
    for (int k = 0; k < 8; ++k) game.Drag("Peca" + std::to_string(k), "Slot" + std::to_string(k));
    auto& piece = game.Get("Peca12");
    for (auto _ : state) {
        piece.SetWorldPosition(piece.WorldPosition() + glm::vec3{0.5f, 0, 0});
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game3JigsawStep);

/// One software-rendered frame of that jigsaw at 1920 x 1080.
void BM_Game3JigsawFrame(benchmark::State& state) {
    bench::SoftwareFrames(state, [](Harness& game) {
        FindAllPairs(game);
        for (int k = 0; k < 8; ++k) game.Drag("Peca" + std::to_string(k), "Slot" + std::to_string(k));
        game.Run(0.5);
    });
}
BENCHMARK(BM_Game3JigsawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
