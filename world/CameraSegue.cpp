/*
 * Keeps its own smoothed heading, rumo_, and places the camera from it, so position and view swing
 * together.
 */
#include "world/CameraSegue.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.hpp"

namespace {

/// The heading (degrees about y, 0 along +z, positive to the right) an object faces.
float Rumo(const engine::SceneObject& object) {
    // With x first, facing +x gives 90 degrees and facing +z gives 0.
    const glm::vec3 forward = object.transform.localRotation * glm::vec3{0, 0, 1};
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

void CameraSegue::OnCreate() {
    if (alvo) rumo_ = Rumo(*alvo);
    Coloca();
}

void CameraSegue::Step(float dt) {
    if (!alvo) return;
    // Takes the shorter way round: from 350 to 10 the gap is 20, not -340.
    float gap = std::remainder(Rumo(*alvo) - rumo_, 360.f);
    // The cap stops a long frame overshooting: 5 * 0.3 would be 1.5.
    rumo_ += gap * std::min(1.f, atraso * dt);
    Coloca();
}

void CameraSegue::Coloca() {
    if (!alvo) return;
    const glm::quat yaw = glm::angleAxis(glm::radians(rumo_), glm::vec3{0, 1, 0});
    const glm::vec3 behind = yaw * glm::vec3{0, 0, -distancia};
    engine::Transform& transform = Object().transform;
    transform.localPosition = alvo->WorldPosition() + behind + glm::vec3{0, altura, 0};
    transform.localRotation = yaw * glm::angleAxis(glm::radians(inclinacao), glm::vec3{1, 0, 0});
}
