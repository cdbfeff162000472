// The advice balloons at their busiest: ten balloons, the clouds and the owl floating, the mouse moving over
// the balloons, a balloon just judged right and the advice opened beside the question.
#include <benchmark/benchmark.h>

#include "games/game10/Textos.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// The first question answered right a moment ago: the advice balloon pops open, the right balloon
/// turns green with its tick, everything else floats.
void RightAnswer(Harness& game) {
    game.Load("Game10");
    game.Run(0.1);
    game.Click("Start");
    game.Run(0.5);
    const auto& jogo = *game.Get("Controle").GetComponent<Textos>();
    for (const auto& balao : jogo.BaloesResposta)
        if (game.Text(balao->name) == jogo.Atual().RespostaCerta) {
            game.Click(balao->name);
            break;
        }
    game.Run(0.2);
}

void BM_Game10FloatingStep(benchmark::State& state) {
    Harness game;
    RightAnswer(game);
    const glm::vec2 from(game.Get("Resposta0").WorldPosition());
    const glm::vec2 to(game.Get("Resposta9").WorldPosition());
    float at = 0;
    for (auto _ : state) {
        at = at >= 1 ? 0 : at + 0.01f;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Hover, from + (to - from) * at});
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game10FloatingStep);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game10SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &RightAnswer); }
BENCHMARK(BM_Game10SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
