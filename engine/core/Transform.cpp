/*
 * Converts the local rotation between its stored quaternion and Euler angles in degrees.
 */
#include "engine/core/Transform.hpp"

namespace engine {

glm::vec3 Transform::LocalEuler() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Transform::SetLocalEuler(const glm::vec3& degrees) { localRotation = glm::quat(glm::radians(degrees)); }

}  // namespace engine
