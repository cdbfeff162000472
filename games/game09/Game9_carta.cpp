/*
 * Lowers the card a little on each step while vaiCair is set and straightens it once the flag is
 * cleared, whether by the controller or by the card itself at the bottom, where it also reports to
 * the controller.
 */
#include "games/game09/Game9_carta.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "games/game09/Lesson9Principal.hpp"

namespace {
constexpr float kBalanco = 4;  // degrees either way
constexpr float kBalancoPorSegundo = 0.5f;
}  // namespace

void Game9_carta::OnCreate() { essaCarta = Find("Carta"); }

void Game9_carta::Step(float dt) {
    if (!essaCarta) return;
    if (!vaiCair) {
        if (caindo_ > 0) essaCarta->transform.SetLocalEuler({0, 0, 0});  // stopped: upright again
        caindo_ = 0;
        return;
    }
    GetEngine().KeepStepping();
    caindo_ += dt;
    glm::vec3 at = essaCarta->LocalPosition();
    // The clamp makes the last position exactly kFundo, however long the step. From 440 the whole
    // fall takes 858 / 30 = 28.6 seconds.
    at.y = std::max(at.y - kVelocidade * dt, kFundo);
    essaCarta->SetLocalPosition(at);
    essaCarta->transform.SetLocalEuler({0, 0, kBalanco * std::sin(caindo_ * kBalancoPorSegundo * 6.2831853f)});
    if (at.y > kFundo) return;
    // Cleared before the report, so that it cannot undo a new fall started by the controller, and
    // so that the next step does not report again.
    vaiCair = false;
    if (engine::SceneObject* script = Find("Script"))
        if (auto* jogo = script->GetComponent<Lesson9Principal>()) jogo->Chama();
}
