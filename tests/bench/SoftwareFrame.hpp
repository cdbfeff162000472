#pragma once
// A software-rendered frame of a real scene, for the benchmarks of every scene.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "backend/sdl/SdlVideo.hpp"
#include "engine/ui/DrawList.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace bench {

/// How a benchmark brings the game to the moment it measures.
using Setup = void (*)(Harness&);
/// What changes before frame `frame` (a camera that moves), counted in the frame's time.
using BeforeFrame = void (*)(Harness&, int frame);

/// One software-rendered frame of `size` pixels per iteration, the draw list built anew each time, of
/// the game as `setup` leaves it, after `beforeFrame` when given. QUELLMOOR_BENCH_SHOT=FILE.png saves
/// the last frame, to look at.
inline void SoftwareFrames(benchmark::State& state, Setup setup, glm::ivec2 size = {1920, 1080},
                           BeforeFrame beforeFrame = nullptr) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Harness game;
    Estaticos3D::Logado = "Player1";
    engine::sdl::SdlVideo::Options options;
    options.width = size.x;
    options.height = size.y;
    options.offscreen = true;
    std::string error;
    auto video = engine::sdl::SdlVideo::Create(options, game.Engine().GetResources().Path("fonts"), game.Engine().log, error);
    if (!video) {
        state.SkipWithError(error.c_str());
        return;
    }
    game.Engine().screenSize = video->Size();
    setup(game);
    engine::DrawList list;
    bool flip = false;
    int frame = 0;
    for (auto _ : state) {
        if (beforeFrame) beforeFrame(game, frame++);
        engine::BuildDrawList(game.Engine(), list);
        flip = !flip;
        list.clear.b = flip ? 0.16f : 0.17f;  // a changed picture, so that every frame is really drawn
        video->Draw(list);
    }
    if (const char* shot = std::getenv("QUELLMOOR_BENCH_SHOT")) video->SavePng(shot, error);
}

}  // namespace bench
