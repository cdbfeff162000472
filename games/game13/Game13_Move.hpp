#pragma once
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/DrawList.hpp"

class Game13_Principal;

/// Walks the zombie (towards decreasing x) or carries a pot along the conveyor (towards increasing x),
/// `Velocidade` local units every physics step, not scaled by time, unless the controller's `Parar` is
/// set. A pot's bubbles show one after another, every 0.3 s, tinted `CorBolha`, and then all hide
/// again: one cycle of N bubbles lasts (N + 1) x 0.3 s, until `PararAnimacao` is set.
class Game13_Move : public engine::ComponentOf<Game13_Move> {
public:
    float Velocidade = 1;
    /// True on the zombie: no bubbles, and it walks the other way.
    bool Zumbi = false;
    std::vector<engine::Ref<engine::SceneObject>> ImgsBolhas;
    bool PararAnimacao = false;
    engine::Color CorBolha;

    /// Starts the bubbles of a pot each time it is shown.
    void OnEnable() override;
    void PhysicsStep(float dt) override;
    void RemapRefs(const engine::CloneMap& map) override;

private:
    engine::Routine tempo();
    Game13_Principal* Principal();

    int cont = 0;
    engine::Ref<Game13_Principal> principal_;
};
