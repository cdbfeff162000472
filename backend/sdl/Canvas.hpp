#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "backend/sdl/PixelRect.hpp"
#include "backend/sdl/QuadFrame.hpp"
#include "backend/sdl/Rgba8.hpp"
#include "backend/sdl/SdlHandles.hpp"

namespace engine::sdl {

/// What a software canvas knows about one row of a picture, to do the least work drawing it.
struct PictureRow {
    /// Where the row is not see-through.
    RowSpan visible;
    /// A long stretch of one opaque colour inside it (may be empty): filled instead of blended.
    RowSpan solid;
};

/// A picture as a canvas keeps it: a texture on an SDL renderer, or ARGB8888 pixels in memory with
/// what is known about their rows.
struct Picture {
    int width = 0;
    int height = 0;
    TexturePtr texture;
    SurfacePtr pixels;
    std::vector<PictureRow> rows;
    bool Empty() const { return !texture && !pixels; }
};

/// Where the painter draws. Positions are local pixels of a QuadFrame, so turned and scaled items are
/// drawn by the same calls as upright ones. Colours and pictures have straight alpha. Fills and pictures
/// change only pixels inside the clip rectangle, when one is set.
class Canvas {
public:
    virtual ~Canvas() = default;
    /// The size drawn into, in pixels.
    virtual glm::ivec2 Size() const = 0;
    /// Makes `surface` (any format; ARGB8888 is kept as it is) a picture for this canvas.
    virtual Picture MakePicture(SurfacePtr surface) = 0;
    /// Fills the whole canvas, whatever the clip.
    virtual void Clear(Rgba8 color) = 0;
    /// Screen pixels (y down) outside `clip` are left alone until the clip changes; none clips nothing.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    /// Fills `target` with `color`.
    virtual void Fill(const QuadFrame& frame, LocalRect target, Rgba8 color) = 0;
    /// Fills the convex polygon of `count` screen points (in order either way round) with `color`.
    virtual void FillPolygon(const glm::vec2* points, int count, Rgba8 color) = 0;
    /// Draws part `source` of `picture` stretched onto `target`, each channel multiplied by `tint`.
    virtual void Draw(const Picture& picture, const PixelRect& source, const QuadFrame& frame, LocalRect target,
                      Rgba8 tint) = 0;
    /// True where stretching a picture as it is drawn costs nothing more than drawing it (the graphics
    /// card draws); false where a picture drawn at its own size is much cheaper (drawing in software).
    virtual bool StretchesFreely() const { return false; }
};

}  // namespace engine::sdl
