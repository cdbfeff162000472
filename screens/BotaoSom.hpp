#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

/// The menus' sound button: it turns the music and every sound off and on, for the rest of the run,
/// with the same mute as the world's sound button (Estaticos3D::SOMPAUSADO), and shows 🔊 or 🔇.
class BotaoSom : public engine::ComponentOf<BotaoSom> {
public:
    void OnEnable() override { Mostra(); }
    void Clicou();

private:
    void Mostra();
};

/// The sound button "BtnSomMenu" at the bottom right of a menu's canvas, where the scenery's shell
/// was (it moves left).
void AddSoundButton(engine::SceneObject& canvas);
