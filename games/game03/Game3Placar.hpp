#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game03/Game3_Principal.hpp"

/// The memory game's counters, kept up with the game every step: the pairs found ("3/8") and the
/// mismatches so far out of those that end the game ("2/20"); each pops when it changes. They show
/// while the cards are played: not over the opening panel, not beside the jigsaw.
class Game3Placar : public engine::ComponentOf<Game3Placar> {
public:
    engine::Ref<Game3_Principal> jogo;
    engine::Ref<engine::TextLabel> pares;
    engine::Ref<engine::TextLabel> erros;

    void Step(float dt) override;
};
