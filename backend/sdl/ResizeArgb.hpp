#pragma once
#include <cstdint>

namespace engine::sdl {

/// Resizes an ARGB8888 picture with straight alpha into `target` (`width` × `height`, tightly packed):
/// averaged over the covered source pixels when shrinking, interpolated when enlarging, with colours
/// weighted by alpha so that edges do not darken. `sourcePitch` is in pixels.
void ResizeArgb(const std::uint32_t* source, int sourceWidth, int sourceHeight, int sourcePitch,
                std::uint32_t* target, int width, int height);

}  // namespace engine::sdl
