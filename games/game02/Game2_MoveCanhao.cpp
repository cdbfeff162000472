/*
 * Turns the barrel to the held pointer and sets the controller's firing lock from the angle. The
 * controller calls the same aiming step at a release, so the lock matches the final position.
 */
#include "games/game02/Game2_MoveCanhao.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game02/Game2_Principal.hpp"

namespace {
// Degrees per radian, negated because atan2(x, y) grows clockwise from up: an offset of (100, 100)
// gives -45, a lean to the right.
constexpr float kGrausPorRadiano = -57.2957763671875f;
constexpr engine::Color kLivre{1, 1, 1, 1};
constexpr engine::Color kFora{1, 1, 1, 50.0f / 255.0f};
}  // namespace

float Game2_MoveCanhao::Angulo(glm::vec2 offset) { return std::atan2(offset.x, offset.y) * kGrausPorRadiano; }

void Game2_MoveCanhao::Step(float) {
    if (!dedo_) dedo_ = GetEngine().FindComponent<engine::PointerDispatcher>();
    if (dedo_ && dedo_->Held()) MoveMachineMouse();
}

void Game2_MoveCanhao::MoveMachineMouse() {
    if (!dedo_) dedo_ = GetEngine().FindComponent<engine::PointerDispatcher>();
    if (!jogo_) jogo_ = GetEngine().FindComponent<Game2_Principal>();
    if (!dedo_) return;
    const float angle = Angulo(dedo_->Position() - glm::vec2(Object().WorldPosition()));
    auto* alvo = Alvo ? Alvo->GetComponent<engine::Picture>() : nullptr;
    if (-kArco < angle && angle < kArco) {
        if (alvo) alvo->color = kLivre;
        Object().SetWorldEuler({0, 0, angle});
        // TempoBloqueio keeps a clip's or a shot's lock from being lifted by mere aiming.
        if (jogo_ && !jogo_->TempoBloqueio) jogo_->BloquearTiro = false;
    } else {
        if (alvo) alvo->color = kFora;
        if (jogo_) jogo_->BloquearTiro = true;
    }
}
