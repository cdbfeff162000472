/*
 * Paints a draw list onto a Canvas in list order, so later items cover earlier ones. Paint drops
 * items that are too small or off the screen, keeps the canvas clip in step with the rest and
 * passes each to the method for its kind. Most shapes, and all texts and emoji, are drawn from
 * pictures held in caches with a memory budget, while plain upright rectangles, polygons and
 * carets are filled directly. After the last item, the caches and fonts are told that the frame
 * has ended.
 */
#include "backend/sdl/DrawListPainter.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::sdl {

namespace {

// Together about 40 MB at most, so a menu keeps the whole program well under 64 MB resident.
// A frame needing more keeps what it uses until the next frame.
constexpr std::size_t kShapeBudget = 24u << 20;
constexpr std::size_t kTextBudget = 8u << 20;
constexpr std::size_t kEmojiBudget = 8u << 20;

// Larger shapes are mostly off the screen; their pictures would not fit the memory budget.
constexpr int kLargestShape = 8192;

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Whole(float value) { return static_cast<int>(std::lround(value)); }

/// `color` with its alpha made relative to `alpha`, the strongest alpha of the item.
Rgba8 RelativeTo(Rgba8 color, std::uint8_t alpha) {
    // `alpha` must not be 0 or less than color.a. With alphas 128 and 64, the strongest becomes
    // 255 and the other 128; drawing at alpha 128 then brings back about 128 and 64.
    color.a = static_cast<std::uint8_t>(std::lround(color.a * 255.f / alpha));
    return color;
}

PixelRect Whole(const Picture& picture) { return {0, 0, picture.width, picture.height}; }

/// True when nothing of `item` (its shadow included) falls on a canvas of `size`.
bool OffScreen(const DrawItem& item, glm::ivec2 size) {
    // The shadow reaches beyond the corners, so a shadow of 10 widens the tested box by 32 pixels.
    // The box spans all corners, which makes the test hold for turned items too.
    const float margin = item.kind == DrawItem::Kind::Shape ? 3.f * std::max(item.shadow, 0.f) + 2.f : 2.f;
    float left = item.corners[0].x, right = left, top = item.corners[0].y, bottom = top;
    for (const glm::vec2& corner : item.corners) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    return right + margin < 0 || bottom + margin < 0 || left - margin > static_cast<float>(size.x) ||
           top - margin > static_cast<float>(size.y);
}

/// The item's clip in whole pixels, or none.
std::optional<PixelRect> ClipOf(const DrawItem& item) {
    // Only a negative width means no clip; a width of 0 is an empty clip.
    if (item.clip[2] < 0) return std::nullopt;
    // Edges are rounded rather than the size, so neighbouring clips meet without a gap: left 10.4
    // and width 5.4 give 10 to 16, 6 pixels wide, though 5.4 alone would round to 5.
    const int left = Whole(item.clip[0]), top = Whole(item.clip[1]);
    return PixelRect{left, top, Whole(item.clip[0] + item.clip[2]) - left, Whole(item.clip[1] + item.clip[3]) - top};
}

}  // namespace

// `canvas` must outlive the painter, which draws on it in every Paint.
DrawListPainter::DrawListPainter(Canvas& canvas, std::string fontFolder, Log& log)
    : canvas_(canvas),
      fonts_(std::move(fontFolder), log),
      shapes_(canvas, kShapeBudget),
      texts_(canvas, fonts_, kTextBudget),
      emoji_(canvas, fonts_, kEmojiBudget) {}

void DrawListPainter::Paint(const DrawList& list) {
    const glm::ivec2 size = canvas_.Size();
    // A background that covers everything makes clearing, a full-screen write, wasted work.
    if (list.items.empty() || !CoversTheScreen(list.items.front(), size.x, size.y)) canvas_.Clear(ToRgba8(list.clear));
    std::optional<PixelRect> clip;
    // The canvas may still hold the clip of the previous Paint; this makes it agree with the local
    // `clip`, on which the comparison below relies.
    canvas_.SetClip(clip);
    for (const DrawItem& item : list.items) {
        const QuadFrame frame = QuadFrame::Of(item.corners);
        if (frame.width < 0.5f || frame.height < 0.5f || OffScreen(item, size)) continue;
        // The canvas is told only when the clip changes, and the assignment inside the call keeps
        // both sides equal.
        if (const std::optional<PixelRect> own = ClipOf(item); own != clip) canvas_.SetClip(clip = own);
        switch (item.kind) {
        case DrawItem::Kind::Shape: PaintShape(item, frame); break;
        case DrawItem::Kind::Emoji: PaintEmoji(item, frame); break;
        case DrawItem::Kind::Text: PaintText(item, frame); break;
        case DrawItem::Kind::Caret: PaintCaret(item, frame); break;
        case DrawItem::Kind::Polygon: PaintPolygon(item); break;
        }
    }
    shapes_.EndFrame();
    texts_.EndFrame();
    emoji_.EndFrame();
    fonts_.EndFrame();
}

void DrawListPainter::PaintShape(const DrawItem& item, const QuadFrame& frame) {
    const Rgba8 top = ToRgba8(item.color), bottom = ToRgba8(item.colorBottom);
    const std::uint8_t alpha = std::max(top.a, bottom.a);
    // A width of 200 filled to 0.25 shows 50 pixels. Under half a pixel nothing is drawn, not even
    // the shadow.
    const float shown = std::clamp(item.fill, 0.f, 1.f) * frame.width;
    if (alpha == 0 || shown < 0.5f) return;
    // A radius too small to see is dropped, which lets the item take the quicker path below.
    const Shape shape = item.shape == Shape::RoundRect && item.radius < 0.5f ? Shape::Rect : item.shape;
    const int shadow = Whole(std::max(item.shadow, 0.f));
    if (shape == Shape::Rect && shadow == 0 && frame.upright) {
        PaintBands(frame, top, bottom, shown);
        return;
    }
    ShapeStyle style;
    style.shape = shape;
    // Whole sizes let nearly equal items share one cached picture: widths 99.8 and 100.2 both ask
    // for 100.
    style.width = std::max(1, Whole(frame.width));
    style.height = std::max(1, Whole(frame.height));
    if (style.width > kLargestShape || style.height > kLargestShape) return;
    style.radius = Whole(item.radius);
    style.fillWidth = std::clamp(Whole(shown), 1, style.width);
    style.shadow = shadow;
    // Alpha is applied when drawing, so that fading a shape in or out does not draw it again.
    style.top = RelativeTo(top, alpha);
    style.bottom = RelativeTo(bottom, alpha);
    const ShapePicture* shapePicture = shapes_.Get(style);
    if (!shapePicture) return;
    const Picture& picture = shapePicture->picture;
    // The picture was drawn at whole pixels; mapped onto the item's exact size it is, for an upright
    // item, copied one to one.
    const float scaleX = frame.width / static_cast<float>(style.width);
    const float scaleY = frame.height / static_cast<float>(style.height);
    // The negative origin moves the picture's margin outside the frame, so that the shape itself,
    // not its shadow, starts at the frame's corner.
    canvas_.Draw(picture, Whole(picture), frame,
                 {-shapePicture->originX * scaleX, -shapePicture->originY * scaleY, picture.width * scaleX,
                  picture.height * scaleY},
                 {255, 255, 255, alpha});
}

// Joins neighbouring rows of equal colour into one fill, so a plain rectangle takes a single call.
// With four rows coloured A A B B, row 2 triggers the fill of rows 0 and 1, and row 4 that of rows
// 2 and 3.
void DrawListPainter::PaintBands(const QuadFrame& frame, Rgba8 top, Rgba8 bottom, float shownWidth) {
    const int rows = std::max(1, Whole(frame.height));
    const float width = std::round(shownWidth);
    int start = 0;
    Rgba8 color = GradientRow(top, bottom, 0, rows);
    for (int row = 1; row <= rows; ++row) {
        // The loop runs one past the last row to fill the final band; no gradient row exists
        // there, so `color` stands in.
        const Rgba8 next = row < rows ? GradientRow(top, bottom, row, rows) : color;
        if (row < rows && next == color) continue;
        canvas_.Fill(frame, {0, static_cast<float>(start), width, static_cast<float>(row - start)}, color);
        start = row;
        color = next;
    }
}

void DrawListPainter::PaintPolygon(const DrawItem& item) {
    const Rgba8 color = ToRgba8(item.color);
    // Fewer than three points enclose no area. The points are already in screen pixels, so no
    // frame is needed.
    if (color.a == 0 || item.points.size() < 3) return;
    canvas_.FillPolygon(item.points.data(), static_cast<int>(item.points.size()), color);
}

void DrawListPainter::PaintEmoji(const DrawItem& item, const QuadFrame& frame) {
    const Rgba8 tint = ToRgba8(item.color);
    if (tint.a == 0) return;
    // The tint is not part of the request, so a change of colour or a fade uses the same picture.
    const Picture* picture = emoji_.Get(item.text, Whole(frame.width), Whole(frame.height), item.mirrored);
    if (picture) canvas_.Draw(*picture, Whole(*picture), frame, {0, 0, frame.width, frame.height}, tint);
}

TextStyle DrawListPainter::StyleOf(const DrawItem& item, const QuadFrame& frame) {
    // The width is cut down, not rounded: 100.7 gives 100, and less than one pixel gives 1.
    // PaintText and PaintCaret must both use this style, or the caret would be measured for a
    // different layout.
    return {Whole(item.fontSize), item.bold, item.align, std::max(1, static_cast<int>(frame.width))};
}

void DrawListPainter::PaintText(const DrawItem& item, const QuadFrame& frame) {
    const Rgba8 ink = ToRgba8(item.color);
    if (ink.a == 0 || item.fontSize < 1.f) return;
    const TextPicture* text = texts_.Get(item.text, StyleOf(item, frame), ink);
    if (!text) return;
    const TextMetrics& m = text->metrics;
    const float x = std::round(AlignOffset(item.align, frame.width, static_cast<float>(m.width)));
    // Centred on whole pixels: a text 20 high in a frame 31 high starts at 5.5, rounded to 6. A
    // text taller than its frame gets a negative offset and sticks out on both sides.
    const float y = std::round((frame.height - static_cast<float>(m.height)) * 0.5f);
    canvas_.Draw(text->picture, Whole(text->picture), frame,
                 {x, y, static_cast<float>(text->picture.width), static_cast<float>(text->picture.height)},
                 {255, 255, 255, ink.a});
}

void DrawListPainter::PaintCaret(const DrawItem& item, const QuadFrame& frame) {
    const Rgba8 ink = ToRgba8(item.color);
    if (ink.a == 0 || item.fontSize < 1.f) return;
    // Only measures, so a caret needs no text picture.
    const TextMetrics m = texts_.Measure(item.text, StyleOf(item, frame));
    if (m.lineHeight == 0) return;
    // The block is placed exactly as PaintText places it; the caret follows its last line.
    const float blockX = std::round(AlignOffset(item.align, frame.width, static_cast<float>(m.width)));
    const float blockY = std::round((frame.height - static_cast<float>(m.height)) * 0.5f);
    // The last line is aligned within the block, not the frame, since blockX already holds the
    // block's place in the frame.
    const float lineX = std::round(
        AlignOffset(item.align, static_cast<float>(m.width), static_cast<float>(m.lastLineWidth)));
    // With three lines and a lineSkip of 20, the last line starts 40 pixels below the block's top.
    const float lineTop = blockY + static_cast<float>((m.lineCount - 1) * m.lineSkip);
    // Font size 42 gives 3 pixels; sizes below 35 stay at 2, so the caret remains visible.
    const float width = std::max(2.f, std::round(item.fontSize / 14.f));
    // The caret stands one pixel after the last line's end and leaves 16% of the line height free
    // above and below: a height of 25 puts it 4 pixels down and makes it 17 tall.
    canvas_.Fill(frame,
                 {blockX + lineX + static_cast<float>(m.lastLineWidth) + 1.f,
                  lineTop + std::round(m.lineHeight * 0.16f), width, std::round(m.lineHeight * 0.68f)},
                 ink);
}

}  // namespace engine::sdl
