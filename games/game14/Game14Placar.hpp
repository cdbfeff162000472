#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game14/Game14.hpp"

/// The play screen's counters, kept up with the game every step: the round ("3/8") and the wrong
/// answers left as hearts (a spent heart turns grey and pops). While the round's recording waits to be
/// played, the speaker control pops every kChama seconds to say what to press.
class Game14Placar : public engine::ComponentOf<Game14Placar> {
public:
    engine::Ref<Game14> jogo;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per wrong answer allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// The speaker control.
    engine::Ref<engine::SceneObject> ouvir;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr float kChama = 1.6f;

    void OnEnable() override { Step(0); }
    void Step(float dt) override;

private:
    /// The recording of the round shown has not been played yet.
    bool Esperando() const;
    /// Seconds since the speaker last popped.
    float chamou_ = 0;
};
