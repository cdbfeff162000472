#include <cstdlib>

#include <benchmark/benchmark.h>

#include "SampleMenu.hpp"
#include "backend/sdl/DrawListPainter.hpp"
#include "backend/sdl/RendererCanvas.hpp"
#include "backend/sdl/SdlVideo.hpp"

namespace {

using engine::DrawList;
using engine::sdl::SdlVideo;

std::unique_ptr<SdlVideo> OpenOffscreen(int width, int height, engine::Log& log) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlVideo::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    std::string error;
    return SdlVideo::Create(options, QUELLMOOR_NOTO_FONTS, log, error);
}

/// A busy menu redrawn in full each frame, its pictures already cached: the steady cost of a frame
/// drawn in software.
void BM_DrawMenuFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    engine::Log log;
    log.SetQuiet(true);
    auto video = OpenOffscreen(width, height, log);
    if (!video) {
        state.SkipWithError("no offscreen video");
        return;
    }
    // Two lists that differ in one colour, so that each frame is drawn rather than skipped as unchanged.
    DrawList lists[2] = {engine::sdl::testing::SampleMenu(width, height),
                         engine::sdl::testing::SampleMenu(width, height)};
    lists[1].items.back().color.a = 0.99f;
    video->Draw(lists[1]);
    int frame = 0;
    for (auto _ : state) video->Draw(lists[++frame % 2]);
    state.counters["items"] = static_cast<double>(lists[0].items.size());
}
BENCHMARK(BM_DrawMenuFrame)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond);

/// The same frame drawn through SDL's own software renderer, for comparison: the reason software
/// drawing does not go through it.
void BM_DrawMenuFrameWithSdlSoftwareRenderer(benchmark::State& state) {
    engine::Log log;
    log.SetQuiet(true);
    engine::sdl::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888)};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    {
        engine::sdl::RendererCanvas canvas(renderer);
        engine::sdl::DrawListPainter painter(canvas, QUELLMOOR_NOTO_FONTS, log);
        const DrawList list = engine::sdl::testing::SampleMenu(1920, 1080);
        painter.Paint(list);
        for (auto _ : state) {
            painter.Paint(list);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_DrawMenuFrameWithSdlSoftwareRenderer)->Unit(benchmark::kMillisecond);

/// The first frame of the menu: every shape, text and emoji picture made from nothing.
void BM_DrawMenuFirstFrame(benchmark::State& state) {
    engine::Log log;
    log.SetQuiet(true);
    const DrawList list = engine::sdl::testing::SampleMenu(1920, 1080);
    for (auto _ : state) {
        state.PauseTiming();
        auto video = OpenOffscreen(1920, 1080, log);
        state.ResumeTiming();
        video->Draw(list);
    }
}
BENCHMARK(BM_DrawMenuFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
