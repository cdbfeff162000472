#pragma once
#include <string>

#include "backend/sdl/EmojiCache.hpp"
#include "backend/sdl/FontLibrary.hpp"
#include "backend/sdl/QuadFrame.hpp"
#include "backend/sdl/ShapeCache.hpp"
#include "backend/sdl/TextCache.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/DrawList.hpp"

namespace engine::sdl {

/// Draws DrawLists on an SDL renderer. Shapes are pictures drawn once with smooth edges and soft
/// shadows, text and emoji are pictures of their own, all kept in caches with memory budgets. Items
/// that follow the screen's axes are copied at whole pixels, their opaque inner parts without
/// blending; turned or mirrored items are drawn as two textured triangles (SDL_RenderGeometry).
class DrawListPainter {
public:
    /// Fonts are read from `fontFolder` (see FontLibrary).
    DrawListPainter(SDL_Renderer* renderer, std::string fontFolder, Log& log);
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    /// Clears to the list's colour and draws its items in order, without presenting.
    void Paint(const DrawList& list);

private:
    void PaintShape(const DrawItem& item, const QuadFrame& frame);
    void PaintBands(const QuadFrame& frame, Rgba8 top, Rgba8 bottom, float shownWidth);
    void PaintEmoji(const DrawItem& item, const QuadFrame& frame);
    void PaintText(const DrawItem& item, const QuadFrame& frame);
    void PaintCaret(const DrawItem& item, const QuadFrame& frame);

    static TextStyle StyleOf(const DrawItem& item, const QuadFrame& frame);
    /// Draws `source` (pixels of `texture`) onto `target` (local pixels), modulated by `tint`.
    void DrawTexture(SDL_Texture* texture, const SDL_Rect& source, const QuadFrame& frame, LocalRect target,
                     Rgba8 tint);
    void Fill(const QuadFrame& frame, LocalRect target, Rgba8 color);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    ShapeCache shapes_;
    TextCache texts_;
    EmojiCache emoji_;
};

}  // namespace engine::sdl
