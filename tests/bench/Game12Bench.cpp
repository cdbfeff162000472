// The slingshot game at its busiest: a freed bird flying home over the grid while a finger moves, so
// the slingshot turns and the aim mark follows it every step, over the cages' and edges' trigger areas.
#include <benchmark/benchmark.h>

#include "engine/ui/UiSpace.hpp"
#include "frame/MoverObjeto.hpp"
#include "games/game12/Game12_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Frees the nearest cage's bird (a shot straight up, the right answer) and keeps it flying its path
/// round and round, with the finger down above the slingshot.
void FreeABird(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game12");
    game.Run(0.1);
    game.Click("Start");
    game.Run(1.1);
    auto& jogo = *game.Get("Controle").GetComponent<Game12_Principal>();
    const glm::vec2 up = glm::vec2(game.Get("AlvoEstilingue").WorldPosition()) + glm::vec2(0, 300);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, up});
    game.Engine().PostPointer({engine::PointerEvent::Kind::Up, up});
    game.Run(1);
    const std::string& name = jogo.GaiolaAtingida()->name;
    const InfoGame12& q = jogo.Lista[static_cast<std::size_t>(std::stoi(name.substr(7)))];
    for (int i = 0; i < 3; ++i) {
        const std::string resposta = "Resposta" + std::to_string(i);
        if (game.Text(resposta) == q.Respostas[0]) game.Click(resposta);
    }
    game.Run(q.Audio.length + jogo.AudioAcerto.length + 0.5);
    game.Get("Passaro").GetComponent<MoverObjeto>()->VaiParar = false;
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, up});
    game.Steps(1);
}

void BM_Game12FlightStep(benchmark::State& state) {
    Harness game;
    FreeABird(game);
    const glm::vec2 at(game.Get("AlvoEstilingue").WorldPosition());
    float wiggle = 1;
    for (auto _ : state) {
        wiggle = -wiggle;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, at + glm::vec2(40 * wiggle, 300)});
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game12FlightStep);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game12SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &FreeABird); }
BENCHMARK(BM_Game12SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
