#include "engine/view3d/Projection.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/view3d/View3D.hpp"

namespace engine {

std::optional<Projection> Projection::Of(const SceneObject& camera, const Camera3D& lens, glm::vec4 viewport) {
    if (viewport.z < 1 || viewport.w < 1) return std::nullopt;
    Projection p;
    const glm::mat4 world = camera.WorldMatrix();
    p.position_ = glm::vec3(world[3]);
    const glm::vec3 forward = glm::vec3(world * glm::vec4(0, 0, 1, 0));
    if (glm::length(forward) < 1e-6f) return std::nullopt;
    p.forward_ = glm::normalize(forward);
    // Right is level (no roll). Looking straight up or down, the object's own x axis says which way
    // is right. glm's cross product is right-handed, which in this left-handed space gives y × z = x.
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), p.forward_);
    if (glm::length(right) < 1e-4f) right = glm::vec3(world * glm::vec4(1, 0, 0, 0)), right.y = 0;
    if (glm::length(right) < 1e-6f) return std::nullopt;
    p.right_ = glm::normalize(right);
    p.up_ = glm::cross(p.forward_, p.right_);
    p.heading_ = glm::vec3(p.right_.z * -1, 0, p.right_.x);
    p.viewport_ = viewport;
    p.centre_ = {viewport.x + viewport.z * 0.5f, viewport.y + viewport.w * 0.5f};
    const float halfAngle = glm::radians(std::fmin(std::fmax(lens.fieldOfView, 1.f), 170.f)) * 0.5f;
    p.focal_ = viewport.w * 0.5f / std::tan(halfAngle);
    p.near_ = std::fmax(lens.nearPlane, 0.01f);
    p.far_ = std::fmax(lens.farPlane, p.near_ * 2);
    // The heading seen from the camera: its slope below the view's axis sets the horizon.
    const glm::vec3 level = p.ToView(p.position_ + p.heading_);
    p.horizonY_ = level.z > 1e-6f ? p.centre_.y - level.y / level.z * p.focal_
                                  : (level.y > 0 ? -1e9f : 1e9f);
    return p;
}

glm::vec3 Projection::ToView(glm::vec3 world) const {
    const glm::vec3 d = world - position_;
    return {glm::dot(d, right_), glm::dot(d, up_), glm::dot(d, forward_)};
}

float Projection::GroundRowAt(float distance) const {
    const glm::vec3 ground{position_.x + heading_.x * distance, 0, position_.z + heading_.z * distance};
    const glm::vec3 view = ToView(ground);
    return view.z > 1e-6f ? ToScreen(view).y : 1e9f;
}

}  // namespace engine
