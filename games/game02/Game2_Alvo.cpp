/*
 * Moves the target by a fixed share of the remaining distance in each step while the pointer is
 * held: with moveSpeed 0.1, 100 pixels become 90, then 81.
 */
#include "games/game02/Game2_Alvo.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {
/// Pixels from the pointer at which the target counts as there.
constexpr float kChegou = 0.5f;
}  // namespace

void Game2_Alvo::Step(float) {
    if (!dedo_) dedo_ = GetEngine().FindComponent<engine::PointerDispatcher>();
    if (!dedo_ || !dedo_->Held()) return;
    const glm::vec3 agora = Object().WorldPosition();
    const glm::vec3 dedo(dedo_->Position(), 0);
    // The share alone would leave a remainder for long, so this cut-off ends the stepping
    // requests.
    if (glm::length(glm::vec2(dedo) - glm::vec2(agora)) < kChegou) return;
    const float t = std::clamp(moveSpeed, 0.0f, 1.0f);
    const glm::vec3 de(agora.x, agora.y, -5);
    Object().SetWorldPosition(de + (dedo - de) * t);
    GetEngine().KeepStepping();
}
