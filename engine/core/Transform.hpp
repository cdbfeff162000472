#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Position, rotation and scale relative to the parent. UI objects (those with a LayoutRect under a
/// canvas) have their local x and y placed by the layout instead of `localPosition`.
struct Transform {
    glm::vec3 localPosition{0, 0, 0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1, 1, 1};

    glm::vec3 LocalEuler() const;                 ///< degrees
    void SetLocalEuler(const glm::vec3& degrees);
};

}  // namespace engine
