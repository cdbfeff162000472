#pragma once
#include "backend/sdl/Canvas.hpp"

namespace engine::sdl {

/// Draws through an SDL renderer (the accelerated ones): pictures are textures, upright items are
/// copies, turned and mirrored items two textured triangles and polygons fans of flat ones
/// (SDL_RenderGeometry).
class RendererCanvas final : public Canvas {
public:
    explicit RendererCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    glm::ivec2 Size() const override;
    Picture MakePicture(SurfacePtr surface) override;
    void Clear(Rgba8 color) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void Fill(const QuadFrame& frame, LocalRect target, Rgba8 color) override;
    void Draw(const Picture& picture, const PixelRect& source, const QuadFrame& frame, LocalRect target,
              Rgba8 tint) override;
    /// A fan of flat triangles through SDL_RenderGeometry.
    void FillPolygon(const glm::vec2* points, int count, Rgba8 color) override;
    bool StretchesFreely() const override { return true; }

private:
    void Quad(SDL_Texture* texture, const QuadFrame& frame, LocalRect target, SDL_FRect uv, Rgba8 color);

    SDL_Renderer* renderer_;
    // Reused for every polygon, so that drawing one allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
