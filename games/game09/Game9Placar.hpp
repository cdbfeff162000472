#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game09/Lesson9Principal.hpp"

/// The board's counters, kept up with the game every step: the round ("3/8"), the errors left as
/// hearts (a spent heart turns white and pops).
class Game9Placar : public engine::ComponentOf<Game9Placar> {
public:
    engine::Ref<Lesson9Principal> jogo;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per error before the game ends, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;

    static constexpr int kVidas = 3;
    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";

    void Step(float dt) override;
};
