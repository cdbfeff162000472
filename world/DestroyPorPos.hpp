#pragma once
#include "engine/core/Component.hpp"

/// An obstacle's motion and end: it walks at `vel` along its forward axis (`EmFrente`), or along its
/// left axis once it has turned by `viraTantosGraus` (0.1 s after it was made); it goes once it is
/// behind `Tempo` (checked every second), and when it runs into another obstacle. Neither waits for a
/// paused world.
class DestroyPorPos : public engine::ComponentOf<DestroyPorPos> {
public:
    engine::Ref<engine::SceneObject> Tempo;
    bool EmFrente = false;
    float vel = 0;
    float viraTantosGraus = 0;

    void OnCreate() override;
    void Step(float dt) override;
    void OnContact(engine::SceneObject& other) override;
    engine::Routine Destroi();
    engine::Routine Vira();
};
