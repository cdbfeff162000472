#pragma once
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

class Game13_Principal;

/// How the zombie looks: it waddles while it walks, flushes pink for a moment when a pot lands on it,
/// falls over when it is beaten and stands up again for the next round. Its pips show the damage
/// taken, pink from the left. A tap on it makes it hop and giggle.
class Game13Zumbi : public engine::ComponentOf<Game13Zumbi> {
public:
    engine::Ref<Game13_Principal> jogo;
    /// The zombie's picture, turned about its feet.
    engine::Ref<engine::Picture> imagem;
    /// One per point of damage a zombie takes.
    std::vector<engine::Ref<engine::Picture>> vidas;
    engine::SoundClip somCocegas;

    static constexpr engine::Color kRosa{1.0f, 0.45f, 0.75f, 1};
    static constexpr engine::Color kVida{0.45f, 0.85f, 0.45f, 1};
    static constexpr float kSegundosRosa = 0.45f;
    static constexpr float kSegundosQueda = 0.6f;

    /// A pot has landed: pink for a moment, then the colour the controller gave it.
    void Ferido();
    void Cai();
    void Levanta();
    /// The tap: a hop and a giggle, nothing else.
    void Cocegas();
    bool Caido() const { return caido_ >= 0; }

    void Step(float dt) override;

private:
    void Pips();

    float andando_ = 0;
    float rosa_ = -1;
    engine::Color cor_;
    float caido_ = -1;
    float pulo_ = -1;
};
