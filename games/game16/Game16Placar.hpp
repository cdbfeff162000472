#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game16/Game16.hpp"

/// The play screen kept up with the game every step: the pictures placed ("3/10", popping at each new
/// one), the TV a held picture is over (it glows) and the TV whose recording plays (it lights up).
class Game16Placar : public engine::ComponentOf<Game16Placar> {
public:
    engine::Ref<Game16> jogo;
    engine::Ref<engine::TextLabel> contador;

    void Step(float dt) override;

private:
    /// The TV a held picture is over, or null.
    engine::SceneObject* Alvo() const;

    int mostrados_ = -1;
};
