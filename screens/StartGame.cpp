/*
 * Restores normal clock speed on creation and makes loading kCena the button's one click action,
 * dropping handlers added earlier.
 */
#include "screens/StartGame.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

void StartGame::OnCreate() {
    auto& engine = GetEngine();
    engine.clock.timeScale = 1;
    if (const engine::Scene* scene = Object().OwnerScene()) ProximaCena = scene->Name();
    if (!BtnStart) return;
    BtnStart->onClick.Clear();
    // The Ref is tested on each click, so a missing component makes the click do nothing.
    BtnStart->onClick.Add([self = engine::Ref<StartGame>(this)](engine::SceneObject&) {
        if (self) self->IrParaCena();
    });
}

void StartGame::IrParaCena() { GetEngine().Load(kCena); }
