#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/DrawList.hpp"
#include "engine/view3d/Projection.hpp"

namespace engine {

class Camera3D;
class Ground3D;

/// A convex polygon of a few points on the screen.
struct ScreenPolygon {
    static constexpr int kMaxPoints = 12;
    glm::vec2 points[kMaxPoints];
    int count = 0;
};

/// The part of the ground x0..x1, z0..z1 (metres) the view shows: clipped at the near plane, so that
/// nothing folds over as it passes under the camera, then to the viewport and below the horizon.
/// Empty when none of it shows or the camera is not above the ground.
ScreenPolygon GroundQuad(const Projection& view, float x0, float x1, float z0, float z1);

/// The sky: a gradient from the top of the viewport down to the horizon.
void AppendSky(const Projection& view, const Camera3D& lens, float alpha, std::vector<DrawItem>& out);
/// The ground below the horizon: `base`, then each strip in order. A strip with a period lays its
/// alternate bands out to where they would be under two pixels thick; past that it shows the mean of
/// its two colours, as the eye sees fine stripes.
void AppendGround(const Projection& view, const Ground3D& ground, float alpha, std::vector<DrawItem>& out);
/// Haze from the horizon down to the far plane, then fading into the ground out to a quarter of it.
void AppendHaze(const Projection& view, const Camera3D& lens, float alpha, std::vector<DrawItem>& out);

}  // namespace engine
