// Frame steps, scene loads and software-rendered frames of the real scenes.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "backend/sdl/SdlVideo.hpp"
#include "engine/ui/DrawList.hpp"
#include "state/Estaticos3D.hpp"
#include "state/ProfileList.hpp"
#include "state/StoredKeys.hpp"
#include "tests/support/Harness.hpp"

namespace {

void StoreProfiles(Harness& game, int count) {
    std::string saves;
    for (int i = 0; i < count; ++i) saves = ProfileList::Append(saves, "Player" + std::to_string(i), i % 2 ? "S" : "N");
    game.Store().SetString(StoredKeys::Saves, saves);
}

void BM_MainFrameStepTwentyProfiles(benchmark::State& state) {
    Harness game;
    StoreProfiles(game, 20);
    game.Load("Main");
    game.Steps(2);
    for (auto _ : state) game.Engine().Step(Harness::kFrame);
}
BENCHMARK(BM_MainFrameStepTwentyProfiles);

/// The profile menu with a thousand stored profiles: its load and its frame step.
void BM_MainThousandProfiles(benchmark::State& state) {
    Harness game;
    StoreProfiles(game, 1000);
    for (auto _ : state) {
        game.Load("Main");
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_MainThousandProfiles)->Unit(benchmark::kMillisecond);

void BM_SceneLoad(benchmark::State& state, const char* scene) {
    Harness game;
    StoreProfiles(game, 20);
    Estaticos3D::Logado = "Player1";
    Estaticos3D::GameAtual = 3;
    for (auto _ : state) game.Load(scene);
}
BENCHMARK_CAPTURE(BM_SceneLoad, Intro, "Intro");
BENCHMARK_CAPTURE(BM_SceneLoad, Main, "Main");
BENCHMARK_CAPTURE(BM_SceneLoad, Games, "Games");
BENCHMARK_CAPTURE(BM_SceneLoad, Titulo, "Titulo");
BENCHMARK_CAPTURE(BM_SceneLoad, Score, "Score");
BENCHMARK_CAPTURE(BM_SceneLoad, Teste, "Teste");

/// One software-rendered frame of a scene at 1920 x 1080, the draw list built anew each time.
void BM_SoftwareFrame(benchmark::State& state, const char* scene, double seconds) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Harness game;
    Estaticos3D::Logado = "Player1";
    game.Load(scene);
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
    game.Run(seconds);
    engine::DrawList list;
    bool flip = false;
    for (auto _ : state) {
        engine::BuildDrawList(game.Engine(), list);
        flip = !flip;
        list.clear.b = flip ? 0.16f : 0.17f;  // a changed picture, so that every frame is really drawn
        video->Draw(list);
    }
}
BENCHMARK_CAPTURE(BM_SoftwareFrame, Games, "Games", 0.1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, Main, "Main", 0.1)->Unit(benchmark::kMillisecond);
// The opening moves every frame: its letters turn, so they take the slower path of turned pictures.
BENCHMARK_CAPTURE(BM_SoftwareFrame, IntroMoving, "Intro", 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
