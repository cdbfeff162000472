#pragma once
#include "engine/core/Component.hpp"

/// The follow camera: it stays `distancia` metres behind `alvo` and `altura` metres above it, looking
/// down by `inclinacao` degrees, and swings round after the character's turns a little late (`atraso`:
/// the share of the gap closed each second), so a turn is felt rather than snapped.
class CameraSegue : public engine::ComponentOf<CameraSegue> {
public:
    engine::Ref<engine::SceneObject> alvo;
    float distancia = 7;
    float altura = 3.6f;
    float inclinacao = 14;
    float atraso = 5;

    void OnCreate() override;
    void Step(float dt) override;

private:
    void Coloca();
    float rumo_ = 0;
};
