#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game01/Game1.hpp"

/// The board's counters, kept up with the game every step: the round ("3/8"), the mistakes left as
/// hearts (a spent heart turns grey and pops), whose turn it is (an ear while the words are said or a
/// press is judged, a pointing hand while the cards may be pressed) and, once the words are hidden,
/// one step per word of the round, ticked as its card is pressed.
class Game1Placar : public engine::ComponentOf<Game1Placar> {
public:
    engine::Ref<Game1> jogo;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per mistake allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    engine::Ref<engine::Picture> vez;
    /// One per word of the longest round; those in use are centred `passoGap` canvas units apart.
    std::vector<engine::Ref<engine::Picture>> passos;
    float passoGap = 130;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr const char* kOuvir = "👂";
    static constexpr const char* kClicar = "👆";
    static constexpr const char* kPasso = "⚪";
    static constexpr const char* kPassoFeito = "✅";

    void Step(float dt) override;

private:
    void ShowSteps();
};
