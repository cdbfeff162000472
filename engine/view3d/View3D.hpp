#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/view3d/Projection.hpp"

namespace engine {

/// The engine's description of a 3D scene. Space is left-handed as the world's scenes are authored:
/// x to the right, y up, z forward; the ground is the plane y = 0 and its physics runs on (x, z).
/// An object turned by `yaw` degrees about y faces (sin yaw, 0, cos yaw): a positive turn is to the right.
/// The engine projects what it describes into the draw list (WorldView); only the backend paints it.

/// A perspective camera at its object's world position, looking along its object's forward axis: the
/// object's Euler x is the pitch (positive looks down), its Euler y the yaw.
class Camera3D : public ComponentOf<Camera3D> {
public:
    float fieldOfView = 50;  ///< vertical, degrees
    float nearPlane = 0.3f;  ///< metres
    float farPlane = 260;    ///< metres: beyond it nothing is drawn and the haze shows
    Color skyTop{0.33f, 0.62f, 0.95f, 1};
    Color skyHorizon{0.80f, 0.92f, 1.00f, 1};
    /// The colour the ground fades into towards the horizon.
    Color haze{0.86f, 0.93f, 0.98f, 1};
};

/// An emoji picture standing upright at its object's world position (the middle of its bottom edge),
/// always facing the camera. Drawn with every other billboard back to front by distance.
class Billboard : public ComponentOf<Billboard> {
public:
    std::string emoji;
    /// Width and height in metres, times the object's world scale x and y.
    glm::vec2 size{1, 1};
    Color tint;
    /// Metres above the object's position (a picture that floats, a bobbing step).
    float lift = 0;
    /// Degrees the picture leans about the middle of its bottom edge, positive to the right (a sway).
    float tilt = 0;
    /// A soft dark ellipse on the ground under it.
    bool shadow = true;
    /// Drawn mirrored left to right (a picture that faces the other way).
    bool mirrored = false;
};

/// A band of the endless ground along z, from xMin to xMax. With a `period`, it alternates between
/// `color` and `alternate` every period / 2 metres along z (ripples, planks), so motion shows.
struct GroundStrip {
    float xMin = 0;
    float xMax = 0;
    Color color;
    Color alternate;
    float period = 0;
};

/// The ground of a 3D scene: `base` everywhere, and the strips over it in order (the sea, the wet sand,
/// the course). The ground never ends: it is drawn around the camera out to its far plane. A view draws
/// the first active Ground3D of the loaded scenes.
class Ground3D : public ComponentOf<Ground3D> {
public:
    Color base{0.96f, 0.86f, 0.62f, 1};
    std::vector<GroundStrip> strips;
};

/// Draws the view of `camera` into its object's layout rectangle: sky, horizon, ground, then every
/// shown Billboard of the loaded scenes back to front. A picture over a world canvas: it catches no
/// pointer. Billboard sizes on screen are kept to a ladder of steps a few percent apart, so the
/// backend's caches of pictures serve a moving scene.
class WorldView : public ComponentOf<WorldView, Graphic> {
public:
    WorldView();
    /// An object with a Camera3D; without one nothing is drawn.
    Ref<SceneObject> camera;

    /// The camera's projection into the view's rectangle on a screen `screenHeight` pixels tall, or
    /// none without a camera.
    std::optional<Projection> View(int screenHeight) const;

    /// Where a world point falls on the screen (pixels, y down, as in the draw list), or none when it
    /// lies behind the camera or the view has no camera.
    std::optional<glm::vec2> ToScreen(glm::vec3 world) const;
    /// The screen rectangle (pixels, y down: x, y, width, height) a billboard is drawn in, or none.
    std::optional<glm::vec4> ScreenRect(const Billboard& billboard) const;

    /// Appends the view's items to `out` (the draw list builder calls it).
    void AppendItems(std::vector<DrawItem>& out, int screenHeight) const;
};

}  // namespace engine
