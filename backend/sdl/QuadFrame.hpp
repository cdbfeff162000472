#pragma once
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine::sdl {

/// A rectangle in the item's own pixel space: x along its top edge, y down its left edge.
struct LocalRect {
    float x = 0, y = 0, w = 0, h = 0;
};

/// A DrawItem's rectangle as a local pixel space: `origin` is its top-left corner, `across` and `down`
/// unit vectors along its top and left edges, `width` × `height` its size in pixels. An `upright`
/// rectangle follows the screen's axes; its origin is moved to a whole pixel so that pictures drawn
/// at whole local positions land on whole pixels and stay crisp.
struct QuadFrame {
    glm::vec2 origin{0, 0};
    glm::vec2 across{1, 0};
    glm::vec2 down{0, 1};
    float width = 0;
    float height = 0;
    bool upright = true;

    /// From corners top-left, top-right, bottom-right, bottom-left.
    static QuadFrame Of(const glm::vec2 (&corners)[4]) {
        QuadFrame frame;
        const glm::vec2 top = corners[1] - corners[0];
        const glm::vec2 left = corners[3] - corners[0];
        frame.width = glm::length(top);
        frame.height = glm::length(left);
        if (frame.width > 0) frame.across = top / frame.width;
        if (frame.height > 0) frame.down = left / frame.height;
        constexpr float kTilt = 1e-3f;
        frame.upright = std::fabs(frame.across.y) < kTilt && std::fabs(frame.down.x) < kTilt &&
                        frame.across.x > 0 && frame.down.y > 0;
        frame.origin = frame.upright ? glm::vec2(std::round(corners[0].x), std::round(corners[0].y)) : corners[0];
        if (frame.upright) {
            frame.across = {1, 0};
            frame.down = {0, 1};
        }
        return frame;
    }

    glm::vec2 At(float x, float y) const { return origin + across * x + down * y; }
};

}  // namespace engine::sdl
