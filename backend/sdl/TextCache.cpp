/*
 * Looks up rendered text by content, style and colour, and on a miss lays it out, draws it and
 * stores the result. The layout object keeps its lines from one call to the next, so drawing must
 * directly follow the layout of the same text; measuring overwrites those lines too. Failed
 * renders are stored as empty pictures and come back as null.
 */
#include "backend/sdl/TextCache.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::string>{}(key.text);
    HashCombine(seed, key.style.size * 4 + (key.style.bold ? 2 : 0));
    HashCombine(seed, static_cast<int>(key.style.align));
    HashCombine(seed, key.style.wrapWidth);
    HashCombine(seed, static_cast<std::uint32_t>(key.color.r) << 16 | key.color.g << 8 | key.color.b);
    return seed;
}

const TextPicture* TextCache::Get(const std::string& text, const TextStyle& style, Rgba8 color) {
    if (text.empty()) return nullptr;
    color.a = 255;  // the item's alpha is applied when drawing
    probe_.text = text;
    probe_.style = style;
    // The unwrapped entry is tried first, because one such picture serves each width it fits. A
    // text 120 wide answers widths 0, 120 and 300, while 100 goes on to the wrapped lookup.
    probe_.style.wrapWidth = 0;
    probe_.color = color;
    TextPicture* found = cache_.Find(probe_);
    if (found && (style.wrapWidth <= 0 || found->metrics.width <= style.wrapWidth))
        return found->picture.Empty() ? nullptr : found;
    if (style.wrapWidth > 0) {
        probe_.style.wrapWidth = style.wrapWidth;
        if ((found = cache_.Find(probe_))) return found->picture.Empty() ? nullptr : found;
    }
    TextStyle laid = style;
    TextMetrics metrics;
    if (!layout_.Lay(text, laid, metrics)) return nullptr;
    Picture picture = canvas_.MakePicture(Render(text, laid, metrics, color));
    // Must follow the render, which can change the metrics. A 200 by 50 picture costs 40,000
    // bytes; an empty one is charged a flat 64, so failures also count against the budget.
    const std::size_t cost = picture.Empty() ? 64 : static_cast<std::size_t>(metrics.width) * metrics.height * 4;
    // Keyed by `laid`, whose wrap width is 0 if the text fitted, so the first lookup finds it next
    // time.
    TextPicture& stored = cache_.Insert(Key{text, laid, color}, TextPicture{std::move(picture), metrics}, cost);
    return stored.picture.Empty() ? nullptr : &stored;
}

TextMetrics TextCache::Measure(const std::string& text, const TextStyle& style) {
    TextStyle laid = style;
    TextMetrics metrics;
    layout_.Lay(text, laid, metrics);
    return metrics;
}

SurfacePtr TextCache::Render(const std::string& text, const TextStyle& style, TextMetrics& metrics, Rgba8 color) {
    TTF_Font* font = fonts_.Text(style.size, style.bold);
    const SDL_Color ink{color.r, color.g, color.b, 255};
    auto renderLine = [&](const TextLine& line) {
        piece_.assign(text, line.begin, line.end - line.begin);
        return SurfacePtr{TTF_RenderUTF8_Blended(font, piece_.c_str(), ink)};
    };
    const std::vector<TextLine>& lines = layout_.Lines();
    if (lines.size() == 1) {
        SurfacePtr surface = renderLine(lines.front());
        if (!surface) return {};
        metrics.width = metrics.lastLineWidth = surface->w;
        metrics.height = surface->h;
        return surface;
    }
    SurfacePtr block{SDL_CreateRGBSurfaceWithFormat(0, std::max(metrics.width, 1), metrics.height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888)};
    if (!block) return {};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The row still takes up its height, since positions come from the index `i`.
        if (lines[i].begin == lines[i].end) continue;
        SurfacePtr surface = renderLine(lines[i]);
        if (!surface) continue;
        // Copies colour and alpha unchanged. Blending onto the transparent block would darken the
        // smooth glyph edges.
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        // In a block 200 wide, a line of 150 starts at 25 when centred and at 50 when
        // right-aligned.
        SDL_Rect at{static_cast<int>(std::lround(AlignOffset(style.align, static_cast<float>(metrics.width),
                                                             static_cast<float>(lines[i].width)))),
                    static_cast<int>(i) * metrics.lineSkip, 0, 0};
        SDL_BlitSurface(surface.get(), nullptr, block.get(), &at);
    }
    return block;
}

}  // namespace engine::sdl
