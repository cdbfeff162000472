/*
 * Measures the pointer's direction from the slingshot and applies it as a local rotation, in the
 * upper half of the plane only.
 */
#include "games/game12/Game12_MoveEstilingue.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

void Game12_MoveEstilingue::Step(float) {
    if (!ponteiro_) ponteiro_ = GetEngine().FindComponent<engine::PointerDispatcher>();
    if (!ponteiro_ || (Alvo && !Alvo->Object().ActiveInHierarchy())) return;
    if (!ponteiro_->Held() && !ponteiro_->ReleasedThisStep()) return;
    const glm::vec2 d = ponteiro_->Position() - glm::vec2(Object().WorldPosition());
    // With x as the first argument, zero lies straight up: 100 right and 100 up gives -45,
    // straight below gives -180.
    const float angle = -glm::degrees(std::atan2(d.x, d.y));
    const bool mirando = angle > -90 && angle < 90;
    if (Alvo) Alvo->color = {1, 1, 1, mirando ? 1 : kAlfaFora};
    if (mirando) Object().transform.SetLocalEuler({0, 0, angle});
}
