#pragma once

namespace engine::sdl {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// Columns [from, to) of one row of pixels.
struct RowSpan {
    int from = 0, to = 0;
    bool Empty() const { return to <= from; }
    bool operator==(const RowSpan&) const = default;
};

}  // namespace engine::sdl
