#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

class Game2_Principal;

/// A balloon: while the controller's DescerBalao holds it sinks VelocidadeBalao canvas units every
/// physics step (its object carries a sensor Body2D, which follows). A ball (tag "BalaCanhao") that
/// enters it is taken away and, unless the round is decided, the balloon is the controller's answer; the
/// bottom (tag "ColisorFinal") reached first decides the round as a miss.
class Game2_Bexiga : public engine::ComponentOf<Game2_Bexiga> {
public:
    float VelocidadeBalao = 0.5f;

    void PhysicsStep(float dt) override;
    void OnTriggerEnter(engine::SceneObject& other) override;

private:
    Game2_Principal* Jogo();
    engine::Ref<Game2_Principal> jogo_;
};
