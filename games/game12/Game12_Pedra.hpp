#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

class Game12_Principal;

/// A stone in flight, moved by its dynamic sensor body. When its trigger area enters a cage (tag
/// "Colisor") it tells the scene's single Game12_Principal (ColisaoGaiola) and is destroyed; when it
/// enters the field's edge (tag "ColisorFinal") it calls AtivaAlvo and is destroyed; other areas change
/// nothing. A stone destroyed on its first area reports no other that it entered in the same step.
class Game12_Pedra : public engine::ComponentOf<Game12_Pedra> {
public:
    void OnCreate() override;
    /// Keeps the game stepping while the stone flies.
    void Step(float dt) override;
    void OnTriggerEnter(engine::SceneObject& other) override;

private:
    engine::Ref<Game12_Principal> jogo_;
};
