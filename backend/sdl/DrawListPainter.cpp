#include "backend/sdl/DrawListPainter.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Together about 40 MB at most, so a menu keeps the whole program well under 64 MB resident.
constexpr std::size_t kShapeBudget = 24u << 20;
constexpr std::size_t kTextBudget = 8u << 20;
constexpr std::size_t kEmojiBudget = 8u << 20;

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

int Whole(float value) { return static_cast<int>(std::lround(value)); }

SDL_FPoint ToPoint(glm::vec2 p) { return {p.x, p.y}; }

/// The colour `color`'s alpha made relative to `alpha`, the strongest alpha of the item.
Rgba8 RelativeTo(Rgba8 color, std::uint8_t alpha) {
    color.a = static_cast<std::uint8_t>(std::lround(color.a * 255.f / alpha));
    return color;
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, std::string fontFolder, Log& log)
    : renderer_(renderer),
      fonts_(std::move(fontFolder), log),
      shapes_(renderer, kShapeBudget),
      texts_(renderer, fonts_, kTextBudget),
      emoji_(renderer, fonts_, kEmojiBudget) {}

void DrawListPainter::Paint(const DrawList& list) {
    const Rgba8 clear = ToRgba8(list.clear);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : list.items) {
        const QuadFrame frame = QuadFrame::Of(item.corners);
        if (frame.width < 0.5f || frame.height < 0.5f) continue;
        switch (item.kind) {
        case DrawItem::Kind::Shape: PaintShape(item, frame); break;
        case DrawItem::Kind::Emoji: PaintEmoji(item, frame); break;
        case DrawItem::Kind::Text: PaintText(item, frame); break;
        case DrawItem::Kind::Caret: PaintCaret(item, frame); break;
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
    const float shown = std::clamp(item.fill, 0.f, 1.f) * frame.width;
    if (alpha == 0 || shown < 0.5f) return;
    const Shape shape = item.shape == Shape::RoundRect && item.radius < 0.5f ? Shape::Rect : item.shape;
    const int shadow = Whole(std::max(item.shadow, 0.f));
    if (shape == Shape::Rect && shadow == 0) {
        PaintBands(frame, top, bottom, shown);
        return;
    }
    ShapeStyle style;
    style.shape = shape;
    style.width = std::max(1, Whole(frame.width));
    style.height = std::max(1, Whole(frame.height));
    style.radius = Whole(item.radius);
    style.fillWidth = std::clamp(Whole(shown), 1, style.width);
    style.shadow = shadow;
    style.top = RelativeTo(top, alpha);
    style.bottom = RelativeTo(bottom, alpha);
    const ShapeTexture* picture = shapes_.Get(style);
    if (!picture) return;
    SDL_Texture* texture = picture->texture.get();
    const Rgba8 tint{255, 255, 255, alpha};
    auto place = [&](const SDL_Rect& part) {
        DrawTexture(texture, part, frame,
                    {static_cast<float>(part.x - picture->originX), static_cast<float>(part.y - picture->originY),
                     static_cast<float>(part.w), static_cast<float>(part.h)},
                    tint);
    };
    const PixelRect& inner = picture->opaque;
    if (!frame.upright || alpha < 255 || inner.Empty()) {
        place({0, 0, picture->width, picture->height});
        return;
    }
    // Only the rim needs blending; the opaque inside is a plain copy, several times cheaper in software.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    place({inner.x, inner.y, inner.w, inner.h});
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int right = inner.x + inner.w, below = inner.y + inner.h;
    place({0, 0, picture->width, inner.y});
    place({0, below, picture->width, picture->height - below});
    place({0, inner.y, inner.x, inner.h});
    place({right, inner.y, picture->width - right, inner.h});
}

void DrawListPainter::PaintBands(const QuadFrame& frame, Rgba8 top, Rgba8 bottom, float shownWidth) {
    // A gradient is drawn as one band per colour it passes through, each a plain fill.
    const int rows = std::max(1, Whole(frame.height));
    const float width = frame.upright ? std::round(shownWidth) : shownWidth;
    const float rowHeight = frame.upright ? 1.f : frame.height / static_cast<float>(rows);
    int start = 0;
    Rgba8 color = GradientRow(top, bottom, 0, rows);
    for (int row = 1; row <= rows; ++row) {
        const Rgba8 next = row < rows ? GradientRow(top, bottom, row, rows) : color;
        if (row < rows && next == color) continue;
        Fill(frame, {0, start * rowHeight, width, (row - start) * rowHeight}, color);
        start = row;
        color = next;
    }
}

void DrawListPainter::PaintEmoji(const DrawItem& item, const QuadFrame& frame) {
    const Rgba8 tint = ToRgba8(item.color);
    if (tint.a == 0) return;
    const int width = Whole(frame.width), height = Whole(frame.height);
    SDL_Texture* texture = emoji_.Get(item.text, width, height);
    if (!texture) return;
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    DrawTexture(texture, {0, 0, textureWidth, textureHeight}, frame,
                {0, 0, static_cast<float>(width), static_cast<float>(height)}, tint);
}

TextStyle DrawListPainter::StyleOf(const DrawItem& item, const QuadFrame& frame) {
    return {Whole(item.fontSize), item.bold, item.align, std::max(1, static_cast<int>(frame.width))};
}

void DrawListPainter::PaintText(const DrawItem& item, const QuadFrame& frame) {
    const Rgba8 ink = ToRgba8(item.color);
    if (ink.a == 0 || item.fontSize < 1.f) return;
    const TextPicture* picture = texts_.Get(item.text, StyleOf(item, frame), ink);
    if (!picture) return;
    const TextMetrics& m = picture->metrics;
    const float x = std::round(AlignOffset(item.align, frame.width, static_cast<float>(m.width)));
    const float y = std::round((frame.height - static_cast<float>(m.height)) * 0.5f);
    DrawTexture(picture->texture.get(), {0, 0, m.width, m.height}, frame,
                {x, y, static_cast<float>(m.width), static_cast<float>(m.height)}, {255, 255, 255, ink.a});
}

void DrawListPainter::PaintCaret(const DrawItem& item, const QuadFrame& frame) {
    const Rgba8 ink = ToRgba8(item.color);
    if (ink.a == 0 || item.fontSize < 1.f) return;
    const TextMetrics m = texts_.Measure(item.text, StyleOf(item, frame));
    if (m.lineHeight == 0) return;
    // Placed exactly as PaintText places the block, then after the last line's last character.
    const float blockX = std::round(AlignOffset(item.align, frame.width, static_cast<float>(m.width)));
    const float blockY = std::round((frame.height - static_cast<float>(m.height)) * 0.5f);
    const float lineX = std::round(AlignOffset(item.align, static_cast<float>(m.width),
                                               static_cast<float>(m.lastLineWidth)));
    const float width = std::max(2.f, std::round(item.fontSize / 14.f));
    const float lineTop = blockY + static_cast<float>((m.lineCount - 1) * m.lineSkip);
    Fill(frame,
         {blockX + lineX + static_cast<float>(m.lastLineWidth) + 1.f, lineTop + std::round(m.lineHeight * 0.16f), width,
          std::round(m.lineHeight * 0.68f)},
         ink);
}

void DrawListPainter::DrawTexture(SDL_Texture* texture, const SDL_Rect& source, const QuadFrame& frame,
                                  LocalRect target, Rgba8 tint) {
    if (source.w <= 0 || source.h <= 0) return;
    if (frame.upright) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        const SDL_Rect to{Whole(frame.origin.x + target.x), Whole(frame.origin.y + target.y), Whole(target.w),
                          Whole(target.h)};
        SDL_RenderCopy(renderer_, texture, &source, &to);
        return;
    }
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float u0 = static_cast<float>(source.x) / textureWidth, u1 = static_cast<float>(source.x + source.w) / textureWidth;
    const float v0 = static_cast<float>(source.y) / textureHeight, v1 = static_cast<float>(source.y + source.h) / textureHeight;
    const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
    const SDL_Vertex quad[4] = {
        {ToPoint(frame.At(target.x, target.y)), color, {u0, v0}},
        {ToPoint(frame.At(target.x + target.w, target.y)), color, {u1, v0}},
        {ToPoint(frame.At(target.x + target.w, target.y + target.h)), color, {u1, v1}},
        {ToPoint(frame.At(target.x, target.y + target.h)), color, {u0, v1}},
    };
    SDL_RenderGeometry(renderer_, texture, quad, 4, kQuadIndices, 6);
}

void DrawListPainter::Fill(const QuadFrame& frame, LocalRect target, Rgba8 color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (frame.upright) {
        const SDL_Rect to{Whole(frame.origin.x + target.x), Whole(frame.origin.y + target.y), Whole(target.w),
                          Whole(target.h)};
        SDL_RenderFillRect(renderer_, &to);
        return;
    }
    const SDL_Color c{color.r, color.g, color.b, color.a};
    const SDL_Vertex quad[4] = {
        {ToPoint(frame.At(target.x, target.y)), c, {0, 0}},
        {ToPoint(frame.At(target.x + target.w, target.y)), c, {0, 0}},
        {ToPoint(frame.At(target.x + target.w, target.y + target.h)), c, {0, 0}},
        {ToPoint(frame.At(target.x, target.y + target.h)), c, {0, 0}},
    };
    SDL_RenderGeometry(renderer_, nullptr, quad, 4, kQuadIndices, 6);
}

}  // namespace engine::sdl
