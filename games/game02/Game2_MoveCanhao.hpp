#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/PointerDispatcher.hpp"

class Game2_Principal;

/// Turns the cannon (its own object) to the pointer while the finger or the mouse button is down.
/// The angle from straight up, counter-clockwise positive, is atan2(dx, dy) x -57.2957763671875 degrees
/// for the pointer's offset (dx, dy) from the cannon; inside the open arc of +-kArco degrees the cannon
/// turns there, the target's picture is opaque white and, unless the controller's TempoBloqueio holds,
/// firing is allowed; outside it firing is blocked, the target fades to alpha 50 of 255 and the cannon
/// keeps its last angle.
class Game2_MoveCanhao : public engine::ComponentOf<Game2_MoveCanhao> {
public:
    static constexpr float kArco = 60;

    /// The aiming target; its picture's tint shows whether this aim may fire.
    engine::Ref<engine::SceneObject> Alvo;

    /// The aiming step: once per frame step while the pointer is held, and by the controller at a release.
    void MoveMachineMouse();
    /// The angle (degrees) that points the cannon's up direction along `offset`.
    static float Angulo(glm::vec2 offset);

    void Step(float dt) override;

private:
    engine::Ref<engine::PointerDispatcher> dedo_;
    engine::Ref<Game2_Principal> jogo_;
};
