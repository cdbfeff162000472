#pragma once
#include <string>

#include "backend/sdl/Canvas.hpp"
#include "backend/sdl/EmojiCache.hpp"
#include "backend/sdl/FontLibrary.hpp"
#include "backend/sdl/QuadFrame.hpp"
#include "backend/sdl/ShapeCache.hpp"
#include "backend/sdl/TextCache.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/DrawList.hpp"

namespace engine::sdl {

/// Draws DrawLists on a Canvas. Shapes become pictures drawn once with smooth edges and soft shadows
/// (upright plain rectangles are filled directly, one band per gradient colour); polygons are filled
/// by the canvas; text and emoji are pictures of their own; all are kept in caches with memory budgets. An item with a clip (what a
/// mask holds) changes no pixel outside it, its shadow included.
class DrawListPainter {
public:
    /// Fonts are read from `fontFolder` (see FontLibrary). `canvas` must outlive the painter.
    DrawListPainter(Canvas& canvas, std::string fontFolder, Log& log);
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    /// Clears to the list's colour and draws its items in order.
    void Paint(const DrawList& list);

private:
    void PaintShape(const DrawItem& item, const QuadFrame& frame);
    void PaintBands(const QuadFrame& frame, Rgba8 top, Rgba8 bottom, float shownWidth);
    void PaintEmoji(const DrawItem& item, const QuadFrame& frame);
    void PaintPolygon(const DrawItem& item);
    void PaintText(const DrawItem& item, const QuadFrame& frame);
    void PaintCaret(const DrawItem& item, const QuadFrame& frame);
    static TextStyle StyleOf(const DrawItem& item, const QuadFrame& frame);

    Canvas& canvas_;
    FontLibrary fonts_;
    ShapeCache shapes_;
    TextCache texts_;
    EmojiCache emoji_;
};

}  // namespace engine::sdl
