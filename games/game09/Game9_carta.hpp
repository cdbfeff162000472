#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

/// The falling card. While vaiCair is set it sinks kVelocidade canvas units a second, swaying a
/// little; at local height kFundo it stops there, clears vaiCair and reports once to the controller
/// on the object "Script" (Lesson9Principal::Chama).
class Game9_carta : public engine::ComponentOf<Game9_carta> {
public:
    static constexpr float kVelocidade = 30;
    /// The bottom of the fall: 6 units below the controller's late line.
    static constexpr float kFundo = -418;

    bool vaiCair = false;
    /// The card: set on creation to the object named "Carta".
    engine::Ref<engine::SceneObject> essaCarta;

    void OnCreate() override;
    void Step(float dt) override;

private:
    /// Seconds of the current fall, for the sway.
    float caindo_ = 0;
};
