#pragma once
#include <glm/vec2.hpp>

namespace engine::sdl {

/// How a convex polygon (screen pixels, y down) covers the pixels of each row it crosses, for a
/// scanline fill with smooth edges: in every row the pixels between the two edges are covered fully,
/// those the edges cross in part, ramping across the stretch an edge spans within the row.
class PolygonScan {
public:
    static constexpr int kMaxPoints = 16;

    /// The polygon's points in order, either way round; at most kMaxPoints are taken.
    PolygonScan(const glm::vec2* points, int count);

    /// The rows [Top, Bottom) the polygon touches.
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }

    /// One row: pixels [fullFrom, fullTo) are covered fully (times `vertical`); pixels [from, to)
    /// are touched at all, each by Cover.
    struct Row {
        int from = 0, to = 0;
        int fullFrom = 0, fullTo = 0;
        /// The part of the row's height inside the polygon (below 1 only in its first and last rows).
        float vertical = 0;
        float leftLow = 0, leftHigh = 0, rightLow = 0, rightHigh = 0;
    };
    /// False when the polygon leaves nothing in row `y`.
    bool RowAt(int y, Row& row) const;
    /// The part of pixel `x` of `row` the polygon covers, 0..1.
    static float Cover(const Row& row, int x);

private:
    /// The polygon's extent [left, right] at height `y` (within its rows).
    void Span(float y, float& left, float& right) const;

    glm::vec2 points_[kMaxPoints];
    int count_ = 0;
    float minY_ = 0, maxY_ = 0;
    int top_ = 0, bottom_ = 0;
};

}  // namespace engine::sdl
