#pragma once
#include "backend/sdl/Canvas.hpp"

namespace engine::sdl {

/// Draws straight into a 32-bit surface (red, green, blue at bits 16, 8, 0: XRGB8888 or ARGB8888) with
/// its own pixel loops, for machines without a graphics processor and for offscreen pictures. Upright
/// pictures drawn at their own size are copied span by span (opaque parts as plain copies, see-through
/// pixels skipped, the rest blended); anything turned or scaled is sampled bilinearly with smooth
/// edges. Several times faster than SDL's own software renderer, whose blending dominates a frame.
class SurfaceCanvas final : public Canvas {
public:
    /// True when `surface` has a layout this canvas draws into.
    static bool Accepts(const SDL_Surface* surface);
    /// The surface drawn into; it may change between frames (a resized window's surface).
    void SetTarget(SDL_Surface* target) { target_ = target; }

    glm::ivec2 Size() const override { return target_ ? glm::ivec2(target_->w, target_->h) : glm::ivec2(0, 0); }
    Picture MakePicture(SurfacePtr surface) override;
    void Clear(Rgba8 color) override;
    void SetClip(std::optional<PixelRect> clip) override { clip_ = clip; }
    void Fill(const QuadFrame& frame, LocalRect target, Rgba8 color) override;
    void Draw(const Picture& picture, const PixelRect& source, const QuadFrame& frame, LocalRect target,
              Rgba8 tint) override;
    /// A scanline fill with smooth edges; opaque colours fill the rows' insides without blending.
    void FillPolygon(const glm::vec2* points, int count, Rgba8 color) override;

private:
    void FillUpright(SDL_Rect rect, Rgba8 color);
    void CopyUpright(const Picture& picture, PixelRect source, int x, int y, Rgba8 tint);
    /// Everything else: each pixel the target covers is mapped back into `source` (or, with no
    /// picture, into the filled rectangle) and sampled there.
    void DrawMapped(const SDL_Surface* picture, const PixelRect& source, const QuadFrame& frame, LocalRect target,
                    Rgba8 tint);

    std::uint32_t* Row(int y) const;
    /// The pixels that may be drawn: the target's, within the clip.
    SDL_Rect Bounds() const;

    SDL_Surface* target_ = nullptr;
    std::optional<PixelRect> clip_;
};

}  // namespace engine::sdl
