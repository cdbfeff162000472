#pragma once
#include "engine/core/Component.hpp"

/// The sensor of the zombie (`Zumbi` true) or of a pot. The zombie entering an area tagged
/// "ColisorFinal" (the finish line) counts its escape; a pot entering the zombie (tag "Zombie") tells
/// the controller it landed on it, and a pot reaching the conveyor's end "Limite" goes away.
class Game13_Colisor : public engine::ComponentOf<Game13_Colisor> {
public:
    bool Zumbi = false;

    void OnTriggerEnter(engine::SceneObject& other) override;
};
