// The 3D view of a beach like the world scene's, followed along the course at 10 m/s: its draw list
// alone, and whole software-rendered frames.
#include <benchmark/benchmark.h>

#include "engine/ui/DrawList.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/bench/SyntheticBeach.hpp"
#include "tests/support/Harness.hpp"

namespace {

constexpr float kSpeed = 10;  // metres per second

void Follow(Harness& game, int frame) { bench::MoveBeach(game.Engine(), kSpeed * Harness::kFrame * static_cast<float>(frame)); }

void Open(Harness& game) {
    bench::LoadBeach(game.Engine());
    game.Steps(1);
}

void BM_View3DDrawList(benchmark::State& state) {
    Harness game;
    game.Engine().screenSize = {1920, 1080};
    Open(game);
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        Follow(game, frame++);
        engine::BuildDrawList(game.Engine(), list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_View3DDrawList);

void BM_View3DSoftwareFrame(benchmark::State& state) {
    bench::SoftwareFrames(state, Open, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}, Follow);
}
BENCHMARK(BM_View3DSoftwareFrame)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
