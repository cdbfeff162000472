#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Shake.hpp"
#include "games/game04/Game4_Taco.hpp"

/// What the pool table shows around the rules, kept up with the game every step: a glow under the ball
/// that is chosen (Estaticos3D::Game4_Colidiu) while it is on the table, the sentence number ("3/10"),
/// the wrong answers left as hearts, and the verdict on the sentence's card as soon as it is known: a
/// right word turns the card green with a tick, a wrong one turns it red with a cross and shakes it.
/// A new sentence clears the marks and pops in with its balls.
class Game4Mesa : public engine::ComponentOf<Game4Mesa> {
public:
    engine::Ref<Game4_Taco> taco;
    /// A soft glow drawn under the balls; it follows the chosen one.
    engine::Ref<engine::Picture> brilho;
    /// The sentence's card, coloured by the verdict, and its tick or cross.
    engine::Ref<engine::Picture> cartao;
    engine::Ref<engine::Picture> selo;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per wrong answer allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// The answer balls, popped with each new sentence.
    std::vector<engine::Ref<engine::SceneObject>> bolas;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    /// Shows the first sentence's counters from the first picture on.
    void OnEnable() override { Step(0); }
    void Step(float dt) override;

private:
    void NovaFrase();
    void Veredito(bool certo);
    void Brilho();
    void Vidas();

    /// The counts last shown: sentences finished, right and wrong answers (-1 before the first step).
    int atual_ = -1;
    int acerto_ = 0;
    int erros_ = 0;
    /// A card as wide as the table swings far at its ends: it shakes less than a button.
    Shake shake_{0.5f, 4};
};
