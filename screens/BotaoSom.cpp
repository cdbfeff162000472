/*
 * Switches one shared mute flag and shows its state. Clicou flips the flag, passes it to the mixer
 * and redraws the icon. As the flag is static, a button on another menu picks up the same state
 * when OnEnable calls Mostra.
 */
#include "screens/BotaoSom.hpp"

#include "engine/core/Engine.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"

void BotaoSom::Clicou() {
    Estaticos3D::SOMPAUSADO = !Estaticos3D::SOMPAUSADO;
    GetEngine().GetMixer().SetPaused(Estaticos3D::SOMPAUSADO);
    Mostra();
}

void BotaoSom::Mostra() {
    if (engine::SceneObject* icon = Object().FindChild("Icon"))
        if (auto* picture = icon->GetComponent<engine::Picture>()) picture->emoji = Estaticos3D::SOMPAUSADO ? "🔇" : "🔊";
}

void AddSoundButton(engine::SceneObject& canvas) {
    // Frees the corner for the button; a canvas without the shell needs no move.
    if (engine::SceneObject* shell = canvas.FindChild("Concha")) shell->rect->anchoredPosition.x = -520;
    auto& button = Widgets::MakeButton(canvas, "BtnSomMenu", engine::LayoutRect::At({1, 0}, {-125, 105}, {Look::kMinTouch + 4, Look::kMinTouch + 4}), "",
                                       Look::kLight, Look::kButton, "🔊");
    auto& sound = button.Object().AddComponent<BotaoSom>();
    const engine::Ref<BotaoSom> ref(&sound);
    Widgets::Bind(button, ref, &BotaoSom::Clicou);
}
