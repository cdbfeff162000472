// Frame steps and software-rendered frames of Game 3's jigsaw, at its busiest.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "backend/sdl/SdlVideo.hpp"
#include "engine/ui/DrawList.hpp"
#include "games/game03/Game3_Card.hpp"
#include "games/game03/Game3_Principal.hpp"
#include "state/Estaticos3D.hpp"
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

/// One software-rendered frame of that jigsaw at 1920 x 1080; QUELLMOOR_BENCH_SHOT=FILE.png saves it.
void BM_Game3JigsawFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Harness game;
    Estaticos3D::Logado = "Player1";
    engine::sdl::SdlVideo::Options options;
    options.width = 1920;
    options.height = 1080;
    options.offscreen = true;
    std::string error;
    auto video = engine::sdl::SdlVideo::Create(options, game.Engine().GetResources().Path("fonts"), game.Engine().log, error);
    if (!video) {
        state.SkipWithError(error.c_str());
        return;
    }
    game.Engine().screenSize = video->Size();
    FindAllPairs(game);
    for (int k = 0; k < 8; ++k) game.Drag("Peca" + std::to_string(k), "Slot" + std::to_string(k));
    game.Run(0.5);
    engine::DrawList list;
    bool flip = false;
    for (auto _ : state) {
        engine::BuildDrawList(game.Engine(), list);
        flip = !flip;
        list.clear.b = flip ? 0.16f : 0.17f;  // a changed picture, so that every frame is really drawn
        video->Draw(list);
    }
    if (const char* shot = std::getenv("QUELLMOOR_BENCH_SHOT")) video->SavePng(shot, error);
}
BENCHMARK(BM_Game3JigsawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
