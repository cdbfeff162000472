#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Camera3D;
class SceneObject;

/// A perspective camera's view into a screen rectangle (pixels, y down). The camera never rolls: its
/// right axis stays level, so the horizon is a level line.
class Projection {
public:
    /// The view of `lens` on `camera` (its world position and forward axis) into `viewport` (x, y,
    /// width, height); none for an empty viewport.
    static std::optional<Projection> Of(const SceneObject& camera, const Camera3D& lens, glm::vec4 viewport);

    /// A world point in view space: x right, y up, z the distance ahead of the camera.
    glm::vec3 ToView(glm::vec3 world) const;
    /// A view point (z > 0) on the screen.
    glm::vec2 ToScreen(glm::vec3 view) const {
        return {centre_.x + view.x / view.z * focal_, centre_.y - view.y / view.z * focal_};
    }
    /// The screen row where a level direction ahead meets the screen, straight ahead at infinity.
    float HorizonY() const { return horizonY_; }
    /// The screen row of the ground `distance` metres ahead (level distance, along the view's heading).
    float GroundRowAt(float distance) const;

    /// Pixels per metre at one metre ahead.
    float Focal() const { return focal_; }
    glm::vec3 Position() const { return position_; }
    /// Level unit vector of the camera's heading on the ground (x, 0, z).
    glm::vec3 Heading() const { return heading_; }
    glm::vec4 Viewport() const { return viewport_; }
    float NearPlane() const { return near_; }
    float FarPlane() const { return far_; }

private:
    glm::vec3 position_{0};
    glm::vec3 right_{1, 0, 0}, up_{0, 1, 0}, forward_{0, 0, 1};
    glm::vec3 heading_{0, 0, 1};
    glm::vec2 centre_{0};
    glm::vec4 viewport_{0};
    float focal_ = 1;
    float horizonY_ = 0;
    float near_ = 0.3f, far_ = 260;
};

}  // namespace engine
