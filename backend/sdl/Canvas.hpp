#pragma once
#include <glm/vec2.hpp>

#include "backend/sdl/QuadFrame.hpp"
#include "backend/sdl/Rgba8.hpp"
#include "backend/sdl/SdlHandles.hpp"
#include "backend/sdl/ShapeRasterizer.hpp"

namespace engine::sdl {

/// A picture as a canvas keeps it: a texture on an SDL renderer, or ARGB8888 pixels in memory.
struct Picture {
    int width = 0;
    int height = 0;
    TexturePtr texture;
    SurfacePtr pixels;
    /// A part whose pixels are all fully opaque (may be empty); copied without blending where that is
    /// cheaper.
    PixelRect opaque;
    bool Empty() const { return !texture && !pixels; }
};

/// Where the painter draws. Positions are local pixels of a QuadFrame, so turned and scaled items are
/// drawn by the same calls as upright ones. Colours and pictures have straight alpha.
class Canvas {
public:
    virtual ~Canvas() = default;
    /// Makes `surface` (any format; ARGB8888 keeps its pixels as they are) a picture for this canvas.
    virtual Picture MakePicture(SurfacePtr surface, PixelRect opaque) = 0;
    virtual void Clear(Rgba8 color) = 0;
    /// Fills `target` with `color`.
    virtual void Fill(const QuadFrame& frame, LocalRect target, Rgba8 color) = 0;
    /// Draws part `source` of `picture` stretched onto `target`, each channel multiplied by `tint`.
    virtual void Draw(const Picture& picture, const PixelRect& source, const QuadFrame& frame, LocalRect target,
                      Rgba8 tint) = 0;
};

}  // namespace engine::sdl
