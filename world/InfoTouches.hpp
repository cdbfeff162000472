#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Joystick.hpp"

/// Copies the on-screen joystick into the shared state each frame: `eixoX` and `eixoY` are twice its
/// movement, so a joystick held fully to one side turns the character 2 degrees a frame.
class InfoTouches : public engine::ComponentOf<InfoTouches> {
public:
    engine::Ref<engine::Joystick> leftController;

    void OnCreate() override;
    void Step(float dt) override;
};
