// Frame steps, scene loads and software-rendered frames of the real scenes.
#include <benchmark/benchmark.h>

#include "state/Estaticos3D.hpp"
#include "state/ProfileList.hpp"
#include "state/StoredKeys.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

void StoreProfiles(Harness& game, int count) {
    std::string saves;
    for (int i = 0; i < count; ++i) saves = ProfileList::Append(saves, "Player" + std::to_string(i), i % 2 ? "S" : "N");
    game.Store().SetString(StoredKeys::Saves, saves);
}

/// A frame step of the profile menu sitting still with this many stored profiles.
void BM_MainFrameStep(benchmark::State& state) {
    Harness game;
    StoreProfiles(game, static_cast<int>(state.range(0)));
    game.Load("Main");
    game.Run(2);
    for (auto _ : state) game.Engine().Step(Harness::kFrame);
}
BENCHMARK(BM_MainFrameStep)->Arg(0)->Arg(20)->Arg(1000)->Arg(10000);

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
BENCHMARK_CAPTURE(BM_SceneLoad, Game1, "Game1");
BENCHMARK_CAPTURE(BM_SceneLoad, Pontuacao, "Pontuacao");
BENCHMARK_CAPTURE(BM_SceneLoad, Fim, "Fim");

using bench::Setup;

void OpenScene(Harness& game, const char* scene, double seconds) {
    game.Load(scene);
    game.Run(seconds);
}
void GamesMenu(Harness& game) { OpenScene(game, "Games", 0.1); }
void ProfileMenu(Harness& game) { OpenScene(game, "Main", 0.1); }
// The opening moves every frame: its letters turn, so they take the slower path of turned pictures.
void OpeningMoving(Harness& game) { OpenScene(game, "Intro", 5); }
/// The first round of the word sequence, its words said and its fourteen cards face up.
void Game1Round(Harness& game) {
    OpenScene(game, "Game1", 0.1);
    game.Click("Start");
    game.Run(6);
}
/// The score board open on top of the games menu.
void ScoreBoard(Harness& game) {
    GamesMenu(game);
    game.Click("BtnScore");
    game.Run(1);
}

void BM_FrameStep(benchmark::State& state, Setup setup) {
    Harness game;
    Estaticos3D::Logado = "Player1";
    setup(game);
    for (auto _ : state) game.Engine().Step(Harness::kFrame);
}
BENCHMARK_CAPTURE(BM_FrameStep, Game1Round, &Game1Round);

/// One software-rendered frame at 1920 x 1080, the draw list built anew each time.
void BM_SoftwareFrame(benchmark::State& state, Setup setup) { bench::SoftwareFrames(state, setup); }
BENCHMARK_CAPTURE(BM_SoftwareFrame, Games, &GamesMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, Main, &ProfileMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, IntroMoving, &OpeningMoving)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, Game1Round, &Game1Round)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, Pontuacao, &ScoreBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
