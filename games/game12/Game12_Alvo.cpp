/*
 * Eases the marker towards a stored target: the target is refreshed while the pointer is down or
 * lifting, and the approach goes on from it after the finger has gone.
 */
#include "games/game12/Game12_Alvo.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

void Game12_Alvo::Step(float) {
    if (!ponteiro_) ponteiro_ = GetEngine().FindComponent<engine::PointerDispatcher>();
    if (!ponteiro_) return;
    if (ponteiro_->Held() || ponteiro_->ReleasedThisStep()) {
        mirado_ = ponteiro_->Position();
        seguindo_ = true;
    }
    if (!seguindo_) return;
    glm::vec3 at = Object().WorldPosition();
    at.z = -5;
    const glm::vec3 goal(mirado_, 0);
    // With moveSpeed 0.1, a marker at x 100 aiming for x 200 goes to 110, then to 119.
    const glm::vec3 next = at + (goal - at) * std::clamp(moveSpeed, 0.0f, 1.0f);
    Object().SetWorldPosition(next);
    // Still on its way (in the screen's plane): the next picture differs.
    if (glm::length(glm::vec2(goal - next)) > 0.5f) GetEngine().KeepStepping();
}
