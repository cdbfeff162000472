#pragma once
#include <cstdint>

#include "backend/sdl/Rgba8.hpp"

namespace engine::sdl {

/// Blending of spans of 32-bit pixels (red, green, blue at bits 16, 8, 0) onto an opaque destination;
/// sources have straight alpha in bits 24..31 and the destination's alpha is set to opaque. Results
/// are within 1 of exact arithmetic. Uses SSE2 where the compiler offers it.

/// 0..255 as a weight out of 256, so that 255 keeps a value whole: `value * Weight(a) >> 8`.
inline std::uint32_t Weight(std::uint32_t value) { return value + (value >> 7); }

/// `pixel` with every channel, alpha included, multiplied by `tint`'s.
std::uint32_t Tint(std::uint32_t pixel, Rgba8 tint);

/// Each `from` pixel over the `to` pixel at the same index.
void BlendSpan(std::uint32_t* to, const std::uint32_t* from, int count);
/// As BlendSpan, each source channel (alpha too) first multiplied by `tint`'s.
void BlendTintedSpan(std::uint32_t* to, const std::uint32_t* from, int count, Rgba8 tint);
/// `color` (a pixel like the sources) over every pixel of the span.
void BlendColorSpan(std::uint32_t* to, int count, std::uint32_t color);

}  // namespace engine::sdl
