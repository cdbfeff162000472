/*
 * Moves an obstacle and ends it. Creation starts the position check and, for a nonzero angle, the
 * one-time turn; `Step` moves the object separately, and a touch between two objects tagged
 * "inimigo" destroys both.
 */
#include "world/DestroyPorPos.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"

void DestroyPorPos::OnCreate() {
    StartRoutine(Destroi());
    // The angle must be set before this runs: set later, it changes the axis used in `Step` but
    // the object never turns.
    if (viraTantosGraus != 0) StartRoutine(Vira());
}

engine::Routine DestroyPorPos::Vira() {
    co_await engine::Wait{0.1};
    engine::Transform& transform = Object().transform;
    // Multiplying on the right turns the object about its own up axis, on top of the rotation it
    // already has.
    transform.localRotation = transform.localRotation * glm::angleAxis(glm::radians(viraTantosGraus), glm::vec3{0, 1, 0});
}

engine::Routine DestroyPorPos::Destroi() {
    for (;;) {
        co_await engine::Wait{1};
        // Behind means a smaller world z than `Tempo`; without a `Tempo` the loop just keeps
        // waiting.
        if (Tempo && Object().WorldPosition().z < Tempo->WorldPosition().z) {
            Object().Destroy();
            co_return;
        }
    }
}

void DestroyPorPos::Step(float dt) {
    if (!EmFrente) return;
    engine::Transform& transform = Object().transform;
    const glm::vec3 axis = viraTantosGraus == 0 ? glm::vec3{0, 0, 1} : glm::vec3{-1, 0, 0};
    transform.localPosition += transform.localRotation * axis * (vel * dt);
    GetEngine().KeepStepping();
}

void DestroyPorPos::OnContact(engine::SceneObject& other) {
    if (Object().tag != "inimigo" || other.tag != "inimigo") return;
    // Both go: the engine tells nothing more to the other once this one is being destroyed.
    Object().Destroy();
    other.Destroy();
}
