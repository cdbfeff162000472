#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"

/// A start screen's button: on creation the game runs at normal speed again and the button's click
/// does nothing but load "Gameplay".
class StartGame : public engine::ComponentOf<StartGame> {
public:
    engine::Ref<engine::Button> BtnStart;
    /// Becomes the name of the scene the component is in, on creation; the button does not use it.
    std::string ProximaCena = "Menu";

    static constexpr const char* kCena = "Gameplay";

    void OnCreate() override;
    void IrParaCena();
};
