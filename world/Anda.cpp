/*
 * Drives the running character and, with it, the pause state of the sound. Each step first settles
 * animation and mixer from Estaticos3D, then moves and turns Quem.
 */
#include "world/Anda.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

void Anda::OnCreate() { animator = Object().GetComponentInChildren<engine::Animator>(); }

void Anda::Step(float dt) {
    auto& mixer = GetEngine().GetMixer();
    if (Estaticos3D::Pausa) {
        if (animator && animator->enabled) animator->enabled = false;
        mixer.SetPaused(true);
        return;
    }
    if (animator && !animator->enabled) animator->enabled = true;
    // Out of a pause the mixer follows the mute flag, so muted sound stays muted.
    mixer.SetPaused(Estaticos3D::SOMPAUSADO);
    if (!Quem) return;
    engine::Transform& transform = Quem->transform;
    // Moves along the heading before this step's turn; speed 10 over 0.02 seconds gives 0.2 units.
    transform.localPosition += transform.localRotation * glm::vec3{0, 0, 1} * (Velocidade * dt);
    const float turn = GetEngine().GetAxis("Horizontal") + Estaticos3D::eixoX;
    transform.localRotation = transform.localRotation * glm::angleAxis(glm::radians(turn), glm::vec3{0, 1, 0});
    GetEngine().KeepStepping();
}

void Anda::OnContact(engine::SceneObject& other) {
    if (Estaticos3D::Pausa || other.tag != "inimigo") return;
    other.Destroy();
    Tessu::Estaticos::Colidiu();
}

engine::Routine Anda::LiberaPulo() {
    co_await engine::Wait{5};
    pulando = false;
}
