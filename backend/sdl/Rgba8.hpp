#pragma once
#include <cmath>
#include <cstdint>

#include "engine/ui/DrawList.hpp"

namespace engine::sdl {

/// A colour as the pixels hold it: 8 bits per channel, straight alpha.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba8&) const = default;
};

inline std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.f), 1.f) * 255.f));
}

inline Rgba8 ToRgba8(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// As a 32-bit pixel: alpha, red, green, blue from the top byte down (SDL's ARGB8888).
inline std::uint32_t ToArgb(Rgba8 c) {
    return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
           static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

/// The colour a fraction `t` (0..1) of the way from `from` to `to`.
inline Rgba8 Mix(Rgba8 from, Rgba8 to, float t) {
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine::sdl
