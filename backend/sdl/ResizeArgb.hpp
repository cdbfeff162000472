#pragma once
#include <cstdint>

namespace engine::sdl {

/// Resizes an ARGB8888 picture with straight alpha into `target` (`width` × `height`, tightly packed):
/// averaged over the covered source pixels when shrinking, with colours weighted by alpha so that edges
/// do not darken; when enlarging both ways, interpolated with the outline kept about a pixel wide and
/// smooth, however large (see Enlarge). `sourcePitch` is in pixels.
void ResizeArgb(const std::uint32_t* source, int sourceWidth, int sourceHeight, int sourcePitch,
                std::uint32_t* target, int width, int height);

}  // namespace engine::sdl
