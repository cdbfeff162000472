#pragma once
#include "engine/core/Component.hpp"

/// A shot in flight. Entering a pot (tag "Colisor") makes it the controller's hit (ObjColidido,
/// ColisaoPote); entering the field's edge (tag "ColisorFinal") frees the gun. Either way the shot goes.
class Game13_Tiro : public engine::ComponentOf<Game13_Tiro> {
public:
    void OnTriggerEnter(engine::SceneObject& other) override;
};
