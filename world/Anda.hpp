#pragma once
#include "engine/core/Component.hpp"
#include "engine/platform/Animator.hpp"

/// The character's mover: it runs forward at `Velocidade` on its own, turns by the keyboard's
/// "Horizontal" axis plus the joystick's `eixoX` (degrees a frame, not scaled by the frame's length),
/// and stands still, its animation and every sound held, while the world is paused. Touching an
/// obstacle tagged "inimigo" removes it and costs energy.
class Anda : public engine::ComponentOf<Anda> {
public:
    float Velocidade = 10;
    engine::Ref<engine::SceneObject> Quem;
    bool pulando = false;
    engine::Ref<engine::Animator> animator;
    bool pula = false;

    void OnCreate() override;
    void Step(float dt) override;
    void OnContact(engine::SceneObject& other) override;
    /// For a jump button: raises the request flag; the character does not jump.
    void Pula() { pula = true; }
    engine::Routine LiberaPulo();
};
