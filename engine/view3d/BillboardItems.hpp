#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/DrawList.hpp"
#include "engine/view3d/Projection.hpp"

namespace engine {

class Billboard;

/// Sizes on screen step by this factor, so that a picture moving towards the camera is drawn again
/// only every few percent of growth.
constexpr float kLadderStep = 1.06f;

/// The whole number of pixels on the ladder of sizes nearest to `pixels` (at least 1).
float LadderSize(float pixels);

/// Where a billboard falls on the screen.
struct BillboardPlacement {
    /// Distance ahead of the camera: what the billboards are sorted by.
    float depth = 0;
    /// The picture's corners (top-left, top-right, bottom-right, bottom-left), tilted.
    glm::vec2 corners[4]{};
    /// Its shadow's upright rectangle on the ground (x, y, width, height); zero width for none.
    glm::vec4 shadow{0};
    /// Fades the picture out over the last stretch before the far plane.
    float alpha = 1;
};

/// None when the billboard lies behind the near plane or beyond the far plane, or comes out under a
/// pixel.
std::optional<BillboardPlacement> Place(const Projection& view, const Billboard& billboard);

/// The billboards that show, farthest first, each after its shadow.
void AppendBillboards(const Projection& view, const std::vector<const Billboard*>& billboards, float alpha,
                      std::vector<DrawItem>& out);

}  // namespace engine
