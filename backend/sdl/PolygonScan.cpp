/*
 * Turns a convex polygon into per-row coverage for a fill with smooth edges. The constructor
 * copies the points and fixes the vertical extent; RowAt then measures the outline at a row's top
 * and bottom through Span and fills a Row, from which Cover grades single pixels.
 */
#include "backend/sdl/PolygonScan.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

PolygonScan::PolygonScan(const glm::vec2* points, int count) : count_(std::min(count, kMaxPoints)) {
    if (count_ < 3) {
        count_ = 0;
        return;
    }
    std::copy(points, points + count_, points_);
    minY_ = maxY_ = points_[0].y;
    for (int i = 1; i < count_; ++i) minY_ = std::min(minY_, points_[i].y), maxY_ = std::max(maxY_, points_[i].y);
    // Without height there is nothing to fill: Top and Bottom both stay 0 and RowAt returns false.
    if (!(maxY_ > minY_)) {
        count_ = 0;
        return;
    }
    top_ = static_cast<int>(std::floor(minY_));
    bottom_ = static_cast<int>(std::ceil(maxY_));
}

void PolygonScan::Span(float y, float& left, float& right) const {
    left = 1e30f, right = -1e30f;
    for (int i = 0; i < count_; ++i) {
        const glm::vec2 a = points_[i], b = points_[(i + 1) % count_];
        if ((y < a.y && y < b.y) || (y > a.y && y > b.y)) continue;
        // A level edge lies wholly at `y`, so both its ends count and the division by zero is
        // avoided. Otherwise (0, 0) to (10, 4) at y = 1 gives x = 2.5.
        const float x = a.y == b.y ? std::min(a.x, b.x) : a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y));
        const float other = a.y == b.y ? std::max(a.x, b.x) : x;
        left = std::min(left, x), right = std::max(right, other);
    }
}

bool PolygonScan::RowAt(int y, Row& row) const {
    if (count_ == 0 || y < top_ || y >= bottom_) return false;
    const float from = std::max(static_cast<float>(y), minY_), to = std::min(static_cast<float>(y + 1), maxY_);
    row.vertical = to - from;
    if (row.vertical <= 0) return false;
    float leftTop, rightTop, leftBottom, rightBottom;
    Span(from, leftTop, rightTop);
    Span(to, leftBottom, rightBottom);
    row.leftLow = std::min(leftTop, leftBottom), row.leftHigh = std::max(leftTop, leftBottom);
    row.rightLow = std::min(rightTop, rightBottom), row.rightHigh = std::max(rightTop, rightBottom);
    // A corner inside the row reaches further out than the row's top and bottom do.
    for (int i = 0; i < count_; ++i)
        if (points_[i].y > from && points_[i].y < to)
            row.leftLow = std::min(row.leftLow, points_[i].x), row.rightHigh = std::max(row.rightHigh, points_[i].x);
    if (row.rightHigh <= row.leftLow) return false;
    row.from = static_cast<int>(std::floor(row.leftLow));
    row.to = static_cast<int>(std::ceil(row.rightHigh));
    // The clamps keep from <= fullFrom <= fullTo <= to even where the edges' ramps overlap. Left
    // 2.3..4.6 and right 9.2..10.5 give touched pixels [2, 11) and full ones [5, 9).
    row.fullFrom = std::clamp(static_cast<int>(std::ceil(row.leftHigh)), row.from, row.to);
    row.fullTo = std::clamp(static_cast<int>(std::floor(row.rightLow)), row.fullFrom, row.to);
    return row.to > row.from;
}

float PolygonScan::Cover(const Row& row, int x) {
    const float px = static_cast<float>(x);
    // The added 1 is the pixel's own width and keeps the divisor at least 1 for an upright edge.
    // With left 2.3..4.6, pixel 4 gets 2.7 / 3.3, about 0.82.
    const float left = std::clamp((px + 1 - row.leftLow) / (row.leftHigh - row.leftLow + 1), 0.f, 1.f);
    const float right = std::clamp((row.rightHigh - px) / (row.rightHigh - row.rightLow + 1), 0.f, 1.f);
    return left * right * row.vertical;
}

}  // namespace engine::sdl
