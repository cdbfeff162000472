// The odd piece out at its busiest: the second part, a word dragged over the live sentence area.
#include <benchmark/benchmark.h>


#include "engine/ui/Graphic.hpp"
#include "games/game08/Game8_Principal.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/bench/SoftwareFrame.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Plays the first part through and holds a word halfway up to the sentence: eight draggable words,
/// one of them moving with the finger every step, over the sentence's drop area.
void HoldAWord(Harness& game) {
    Estaticos3D::Logado = "Player1";
    game.Load("Game8");
    game.Run(0.1);
    game.Click("Inicio");
    auto& jogo = *game.Get("Controle").GetComponent<Game8_Principal>();
    for (int r = 0; r < Game8_Principal::kRodadas; ++r) {
        const std::string cena = jogo.ListaImg[static_cast<std::size_t>(jogo.SortRodada[static_cast<std::size_t>(jogo.Rodada)])];
        for (int i = 0; i < 8; ++i) {
            const std::string peca = "Peca" + std::to_string(i);
            if (game.Get(peca).FindChild("Figura")->GetComponent<engine::Picture>()->emoji == cena) continue;
            game.Click(peca);
            break;
        }
        game.Run(jogo.AudioAcerto.length + Harness::kFrame);
    }
    const glm::vec2 from(game.Get("Palavra0").WorldPosition());
    const glm::vec2 to(game.Get("TxtFrase").WorldPosition());
    game.Engine().PostPointer({engine::PointerEvent::Kind::Down, from});
    game.Steps(1);
    game.Engine().PostPointer({engine::PointerEvent::Kind::Move, (from + to) * 0.5f});
    game.Steps(1);
}

void BM_Game8DragStep(benchmark::State& state) {
    Harness game;
    HoldAWord(game);
    const glm::vec2 at(game.Get("Palavra0").WorldPosition());
    float wiggle = 1;
    for (auto _ : state) {
        wiggle = -wiggle;
        game.Engine().PostPointer({engine::PointerEvent::Kind::Move, at + glm::vec2(wiggle, 0)});
        game.Engine().Step(Harness::kFrame);
    }
}
BENCHMARK(BM_Game8DragStep);

/// One software-rendered frame at 1920 x 1080 of the same moment.
void BM_Game8SoftwareFrame(benchmark::State& state) { bench::SoftwareFrames(state, &HoldAWord); }
BENCHMARK(BM_Game8SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
