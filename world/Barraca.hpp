#pragma once
#include "engine/core/Component.hpp"

/// A kiosk: while the character is in its trigger area the world shows the access panel. Any body
/// leaving the area hides it (an obstacle that walks out hides it too).
class Barraca : public engine::ComponentOf<Barraca> {
public:
    int TpoLoja = 1;

    void OnTriggerEnter(engine::SceneObject& other) override;
    void OnTriggerExit(engine::SceneObject& other) override;
};
