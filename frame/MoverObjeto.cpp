/*
 * Walks an object through a list of waypoints, one straight piece per physics step, in the space
 * of its parent. The waypoint is located anew at each step, so one that moves is still followed.
 * The waypoint index and `parar` carry the progress from step to step.
 */
#include "frame/MoverObjeto.hpp"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

/// A world point in the space `object`'s local position is given in (its parent's).
glm::vec3 InParentSpace(const engine::SceneObject& object, glm::vec3 world) {
    const engine::SceneObject* parent = object.Parent();
    if (!parent) return world;
    return glm::vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(world, 1));
}

}  // namespace

void MoverObjeto::PhysicsStep(float dt) {
    if (parar || !scriptPoints) return;
    const auto& points = scriptPoints->Objetos;
    if (points.empty()) return;
    // An index outside the list, for example after the list was replaced by a shorter one, starts
    // the path over.
    if (CurrentWayPointID < 0 || CurrentWayPointID >= static_cast<int>(points.size())) CurrentWayPointID = 0;
    const auto& target = points[static_cast<std::size_t>(CurrentWayPointID)];
    if (!target) return;
    engine::SceneObject& self = Object();
    const glm::vec3 at = self.LocalPosition();
    const glm::vec3 goal = InParentSpace(self, target->WorldPosition());
    const glm::vec3 gap = goal - at;
    const float distance = glm::length(gap);
    const float step = Velocidade * dt;
    // Landing on the goal when it is within one step prevents overshooting, and with a speed of 0
    // or more also avoids dividing by a distance of 0. At speed 5 and dt 0.02 the step is 0.1, so
    // a gap of 0.05 is closed at once.
    self.SetLocalPosition(distance <= step ? goal : at + gap * (step / distance));
    GetEngine().KeepStepping();
    // The distance is the one before this step's move, so a waypoint counts as reached on the step
    // that began within reach.
    if (distance > distanciaReach) return;
    ++CurrentWayPointID;
    if (Rotaciona) self.transform.SetLocalEuler({0, 0, 0});
    if (CurrentWayPointID < static_cast<int>(points.size())) return;
    // Stopping leaves the index past the end; if `parar` is cleared later, the range check above
    // sends the object to the first waypoint.
    if (VaiParar) {
        parar = true;
        return;
    }
    CurrentWayPointID = 0;
    if (Rotaciona) self.transform.SetLocalEuler({0, 180, 0});
}
