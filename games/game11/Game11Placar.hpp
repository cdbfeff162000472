#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game11/Game11_Principal.hpp"

/// The counters, kept up with the game every step: the question ("3/8") and the wrong sentences
/// left as hearts (a spent heart turns white and pops).
class Game11Placar : public engine::ComponentOf<Game11Placar> {
public:
    static constexpr int kRodadas = 8;
    static constexpr int kVidas = 3;
    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";

    engine::Ref<Game11_Principal> jogo;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per wrong sentence allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;

    void Step(float) override;
};
