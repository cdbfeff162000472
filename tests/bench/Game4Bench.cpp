// The sentence pool at its busiest: balls rolling over the table. In a shot at most two roll at once
// (the cue ball and the ball it pots); here all five do, every step.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/physics/Body2D.hpp"
#include "games/game04/Game4_Taco.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

const std::array<std::string, 5> kBolas{"Bola", "Bola0", "Bola1", "Bola2", "Bola3"};
/// Each ball rolls this way: the cue ball to the right, the answer balls across the table.
const std::array<glm::vec2, 5> kRumos{{{1, 0.2f}, {1, -0.3f}, {-1, -0.3f}, {1, 0.3f}, {-1, 0.3f}}};
/// The balls are set rolling again from their places this often, so they stay on the table.
constexpr int kVolta = 30;

/// Sets every ball rolling from its place at a shot's speed.
void Roll(Harness& game, const std::array<glm::vec3, 5>& places) {
    for (std::size_t i = 0; i < kBolas.size(); ++i) {
        engine::SceneObject& ball = game.Get(kBolas[i]);
        ball.SetLocalPosition(places[i]);
        ball.GetComponent<engine::Body2D>()->SetVelocity(Game4_Taco::kTacada * glm::normalize(kRumos[i]));
    }
}

std::array<glm::vec3, 5> Places(Harness& game) {
    std::array<glm::vec3, 5> places;
    for (std::size_t i = 0; i < kBolas.size(); ++i) places[i] = game.Get(kBolas[i]).LocalPosition();
    return places;
}

/// The first sentence laid out, the cue drawn back as in a shot, and every ball rolling for a few steps;
/// returns the balls' places.
std::array<glm::vec3, 5> StartRolling(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game4");
    game.Run(0.5);
    const auto places = Places(game);
    game.Get("Taco").GetComponent<Game4_Taco>()->Soltado = true;  // the cue no longer aims
    Estaticos3D::Tacando = true;
    Roll(game, places);
    game.Steps(6);
    return places;
}

void Rolling(Harness& game) { StartRolling(game); }

void BM_Game4RollingStep(benchmark::State& state) {
    Harness game;
    const auto places = StartRolling(game);
    int step = 0;
    for (auto _ : state) {
        if (++step % kVolta == 0) Roll(game, places);
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game4RollingStep);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game4SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &Rolling); }
BENCHMARK(BM_Game4SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
