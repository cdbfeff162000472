#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

class Game13_Principal;

/// The field's counters, kept up with the game every step: the question being played for ("3/9") and
/// the errors left as hearts (a spent heart turns white and pops).
class Game13Placar : public engine::ComponentOf<Game13Placar> {
public:
    engine::Ref<Game13_Principal> jogo;
    engine::Ref<engine::TextLabel> rodada;
    std::vector<engine::Ref<engine::Picture>> vidas;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";

    void OnEnable() override { Atualiza(); }
    void Step(float) override { Atualiza(); }

private:
    void Atualiza();
};
