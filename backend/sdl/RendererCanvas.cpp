/*
 * Draws fills, pictures and polygons through an SDL renderer, choosing a path by the frame.
 * Upright frames become whole-pixel rectangles through ScreenRect, while turned or mirrored ones
 * go through Quad as two triangles. Blend mode, colour and texture tint are state held by SDL, so
 * drawing calls set what they depend on before drawing.
 */
#include "backend/sdl/RendererCanvas.hpp"

#include <cmath>

namespace engine::sdl {

namespace {

int Whole(float value) { return static_cast<int>(std::lround(value)); }

// Holds only for upright frames, as `across` and `down` are ignored. Position and size are rounded
// separately, so the size does not change with the position.
SDL_Rect ScreenRect(const QuadFrame& frame, LocalRect target) {
    return {Whole(frame.origin.x + target.x), Whole(frame.origin.y + target.y), Whole(target.w), Whole(target.h)};
}

}  // namespace

glm::ivec2 RendererCanvas::Size() const {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

// The surface is freed on return, so its size is noted here; Draw needs it for texture
// coordinates. If the upload fails the texture is empty and Draw skips the picture.
Picture RendererCanvas::MakePicture(SurfacePtr surface) {
    Picture picture;
    if (!surface) return picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.texture = MakeTexture(renderer_, surface.get());
    return picture;
}

void RendererCanvas::Clear(Rgba8 color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer_);
}

void RendererCanvas::SetClip(std::optional<PixelRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Older SDL versions take an empty rectangle for "no clip"; a clip with nothing inside is a pixel off
    // the screen instead.
    const SDL_Rect rect = clip->Empty() ? SDL_Rect{-1, -1, 1, 1} : SDL_Rect{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void RendererCanvas::Fill(const QuadFrame& frame, LocalRect target, Rgba8 color) {
    // An opaque colour replaces what is there, so blending is switched off for it. The mode also
    // applies to the untextured triangles from Quad.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (frame.upright) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        const SDL_Rect rect = ScreenRect(frame, target);
        SDL_RenderFillRect(renderer_, &rect);
        return;
    }
    Quad(nullptr, frame, target, {0, 0, 0, 0}, color);
}

void RendererCanvas::Draw(const Picture& picture, const PixelRect& source, const QuadFrame& frame, LocalRect target,
                          Rgba8 tint) {
    SDL_Texture* texture = picture.texture.get();
    if (!texture || source.Empty()) return;
    if (frame.upright) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        const SDL_Rect from{source.x, source.y, source.w, source.h};
        const SDL_Rect to = ScreenRect(frame, target);
        SDL_RenderCopy(renderer_, texture, &from, &to);
        return;
    }
    const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
    // Triangles take texture coordinates as fractions of the picture: a source starting at x = 32
    // in a picture 128 wide starts at 0.25.
    Quad(texture, frame, target, {source.x / w, source.y / h, source.w / w, source.h / h}, tint);
}

void RendererCanvas::FillPolygon(const glm::vec2* points, int count, Rgba8 color) {
    if (count < 3 || color.a == 0) return;
    const SDL_Color c{color.r, color.g, color.b, color.a};
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < count; ++i) vertices_.push_back({{points[i].x, points[i].y}, c, {0, 0}});
    // The triangles share point 0, which fills the shape correctly when it is convex. Five points
    // give (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), count, indices_.data(), static_cast<int>(indices_.size()));
}

void RendererCanvas::Quad(SDL_Texture* texture, const QuadFrame& frame, LocalRect target, SDL_FRect uv, Rgba8 color) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Color c{color.r, color.g, color.b, color.a};
    // `x` and `y` pick a corner of the target, `u` and `v` the matching one of the source. At
    // applies the frame's turn or mirroring.
    auto corner = [&](float x, float y, float u, float v) {
        const glm::vec2 p = frame.At(target.x + x * target.w, target.y + y * target.h);
        return SDL_Vertex{{p.x, p.y}, c, {uv.x + u * uv.w, uv.y + v * uv.h}};
    };
    const SDL_Vertex quad[4] = {corner(0, 0, 0, 0), corner(1, 0, 1, 0), corner(1, 1, 1, 1), corner(0, 1, 0, 1)};
    SDL_RenderGeometry(renderer_, texture, quad, 4, kIndices, 6);
}

}  // namespace engine::sdl
