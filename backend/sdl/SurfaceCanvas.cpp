#include "backend/sdl/SurfaceCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend/sdl/PixelSpans.hpp"
#include "backend/sdl/PolygonScan.hpp"

namespace engine::sdl {

namespace {

int Whole(float value) { return static_cast<int>(std::lround(value)); }

/// floor() without a library call (x86-64 before SSE4.1 has no rounding instruction).
int Floor(float value) {
    const int truncated = static_cast<int>(value);
    return truncated - (value < static_cast<float>(truncated) ? 1 : 0);
}

const std::uint32_t* PixelsOf(const SDL_Surface& picture, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * picture.pitch);
}

/// Where a row of `width` pixels is not see-through, and its longest stretch of one opaque colour when
/// that is long enough to be worth filling.
PictureRow Survey(const std::uint32_t* row, int width) {
    constexpr int kWorthFilling = 16;
    PictureRow survey;
    int first = 0, last = width;
    while (first < width && row[first] >> 24 == 0) ++first;
    while (last > first && row[last - 1] >> 24 == 0) --last;
    survey.visible = {first, last};
    for (int x = first; x < last;) {
        const int from = x;
        while (x < last && row[x] == row[from] && row[from] >> 24 == 255) ++x;
        if (x - from > survey.solid.to - survey.solid.from) survey.solid = {from, x};
        if (x == from) ++x;
    }
    if (survey.solid.to - survey.solid.from < kWorthFilling) survey.solid = {};
    return survey;
}

/// A colour with premultiplied alpha, red and blue side by side so that one multiply scales both.
struct Premultiplied {
    std::uint32_t rb = 0;  // red << 16 | blue, each 0..255
    std::uint32_t g = 0;
    std::uint32_t a = 0;
};

Premultiplied Premultiply(std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24, w = Weight(a);
    return {((pixel & 0xFF00FFu) * w >> 8) & 0xFF00FFu, (pixel >> 8 & 0xFF) * w >> 8, a};
}

/// Every part of `p` scaled by `weight` (0..256).
Premultiplied Scaled(const Premultiplied& p, std::uint32_t weight) {
    return {(p.rb * weight >> 8) & 0xFF00FFu, p.g * weight >> 8, p.a * weight >> 8};
}

/// `p` with each colour channel multiplied by `tint`'s, and all of it by `tint`'s alpha.
Premultiplied Tinted(const Premultiplied& p, Rgba8 tint) {
    const std::uint32_t r = (p.rb >> 16) * Weight(tint.r) >> 8, b = (p.rb & 0xFF) * Weight(tint.b) >> 8;
    return Scaled({r << 16 | b, p.g * Weight(tint.g) >> 8, p.a}, Weight(tint.a));
}

/// `p` over an opaque pixel.
std::uint32_t Over(std::uint32_t under, const Premultiplied& p) {
    const std::uint32_t keep = Weight(255 - p.a);
    const std::uint32_t rb = p.rb + (((under & 0xFF00FFu) * keep >> 8) & 0xFF00FFu);
    const std::uint32_t g = p.g + ((under >> 8 & 0xFF) * keep >> 8);
    return 0xFF000000u | rb | g << 8;
}


/// How screen pixels map back into a turned or scaled rectangle's own pixel space.
class Mapping {
public:
    /// Only pixels inside `bounds` are reached.
    Mapping(const QuadFrame& frame, LocalRect target, const SDL_Rect& bounds) : frame_(frame), target_(target) {
        const glm::vec2 a = frame.across, d = frame.down;
        const float det = a.x * d.y - a.y * d.x;
        valid_ = target.w > 0 && target.h > 0 && std::fabs(det) > 1e-6f;
        if (!valid_) return;
        // The inverse of the frame's axes: local change per screen pixel right and per pixel down.
        stepX_ = {d.y / det, -a.y / det};
        stepY_ = {-d.x / det, a.x / det};
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (float x : {0.f, target.w})
            for (float y : {0.f, target.h}) {
                const glm::vec2 corner = frame.At(target.x + x, target.y + y);
                minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
                minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
            }
        left_ = std::max(bounds.x, Floor(minX) - 1), top_ = std::max(bounds.y, Floor(minY) - 1);
        right_ = std::min(bounds.x + bounds.w, Floor(maxX) + 2), bottom_ = std::min(bounds.y + bounds.h, Floor(maxY) + 2);
    }

    bool Valid() const { return valid_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    glm::vec2 Step() const { return stepX_; }

    /// The pixels [first, last] of screen row `y` whose centres map inside the target (with a pixel's
    /// margin for its edges), and where the first one maps to; false when there are none.
    bool Reach(int y, int& first, int& last, glm::vec2& local) const {
        const glm::vec2 offset = glm::vec2(static_cast<float>(left_) + 0.5f, static_cast<float>(y) + 0.5f) - frame_.origin;
        const glm::vec2 start = offset.x * stepX_ + offset.y * stepY_ - glm::vec2(target_.x, target_.y);
        float from = 0.f, to = static_cast<float>(right_ - left_ - 1);
        auto within = [&](float value, float step, float size) {
            if (step == 0.f) {
                if (value < -1.f || value > size + 1.f) to = -1.f;
                return;
            }
            const float lo = (-1.f - value) / step, hi = (size + 1.f - value) / step;
            from = std::max(from, std::min(lo, hi));
            to = std::min(to, std::max(lo, hi));
        };
        within(start.x, stepX_.x, target_.w);
        within(start.y, stepX_.y, target_.h);
        if (to < from) return false;
        first = left_ + static_cast<int>(std::ceil(from));
        last = left_ + Floor(to);
        local = start + stepX_ * static_cast<float>(first - left_);
        return first <= last;
    }

private:
    QuadFrame frame_;
    LocalRect target_;
    bool valid_ = false;
    glm::vec2 stepX_{1, 0}, stepY_{0, 1};
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

/// Fills pixels [first, last] of `row` with `color` as far as each lies inside `target`, so that turned
/// edges are smooth; `local` is where the first pixel maps to, `step` the change per pixel.
void CoverRow(LocalRect target, std::uint32_t* row, int first, int last, glm::vec2 local, glm::vec2 step, Rgba8 color) {
    const Premultiplied ink = Premultiply(ToArgb(color));
    auto along = [](float at, float size) { return std::clamp(std::min(at + 0.5f, size - at + 0.5f), 0.f, 1.f); };
    for (int x = first; x <= last; ++x, local += step) {
        const auto c = static_cast<std::uint32_t>(along(local.x, target.w) * along(local.y, target.h) * 256.f);
        if (c != 0) row[x] = Over(row[x], Scaled(ink, c));
    }
}

/// Draws pixels [first, last] of `row` from `source` of `picture`, bilinearly over premultiplied texels
/// in 16.16 fixed point; `texel` is where the first pixel maps to in source pixels, `step` the change
/// per pixel. Outside the source everything is see-through, which gives turned pictures smooth edges.
void SampleRow(const SDL_Surface& picture, const PixelRect& source, std::uint32_t* row, int first, int last,
               glm::vec2 texel, glm::vec2 step, Rgba8 tint) {
    const bool tinted = tint != Rgba8{};
    int u = static_cast<int>((texel.x - 0.5f) * 65536.f), v = static_cast<int>((texel.y - 0.5f) * 65536.f);
    const int du = static_cast<int>(step.x * 65536.f), dv = static_cast<int>(step.y * 65536.f);
    const std::ptrdiff_t pitch = picture.pitch / 4;
    const std::uint32_t* origin = PixelsOf(picture, source.y) + source.x;
    for (int x = first; x <= last; ++x, u += du, v += dv) {
        const int u0 = u >> 16, v0 = v >> 16;
        std::uint32_t texels[4] = {0, 0, 0, 0};
        if (u0 >= 0 && v0 >= 0 && u0 + 1 < source.w && v0 + 1 < source.h) {
            const std::uint32_t* line = origin + v0 * pitch + u0;
            texels[0] = line[0], texels[1] = line[1], texels[2] = line[pitch], texels[3] = line[pitch + 1];
        } else {
            for (int k = 0; k < 4; ++k) {
                const int tu = u0 + (k & 1), tv = v0 + (k >> 1);
                if (tu >= 0 && tv >= 0 && tu < source.w && tv < source.h) texels[k] = origin[tv * pitch + tu];
            }
        }
        if (((texels[0] | texels[1] | texels[2] | texels[3]) >> 24) == 0) continue;
        const auto fu = static_cast<std::uint32_t>(u >> 8) & 0xFF, fv = static_cast<std::uint32_t>(v >> 8) & 0xFF;
        const std::uint32_t weights[4] = {(256 - fu) * (256 - fv) >> 8, fu * (256 - fv) >> 8, (256 - fu) * fv >> 8,
                                          fu * fv >> 8};
        Premultiplied sum;
        for (int k = 0; k < 4; ++k) {
            const Premultiplied p = Premultiply(texels[k]);
            sum.rb += p.rb * weights[k];
            sum.g += p.g * weights[k];
            sum.a += p.a * weights[k];
        }
        Premultiplied sampled{(sum.rb >> 8) & 0xFF00FFu, sum.g >> 8, sum.a >> 8};
        if (tinted) sampled = Tinted(sampled, tint);
        if (sampled.a != 0) row[x] = Over(row[x], sampled);
    }
}

}  // namespace

bool SurfaceCanvas::Accepts(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface ? surface->format : nullptr;
    return f && f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u &&
           f->Bmask == 0x000000FFu && !SDL_MUSTLOCK(surface);
}

std::uint32_t* SurfaceCanvas::Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target_->pitch);
}

SDL_Rect SurfaceCanvas::Bounds() const {
    SDL_Rect bounds{0, 0, target_->w, target_->h};
    if (!clip_) return bounds;
    const SDL_Rect clip{clip_->x, clip_->y, clip_->w, clip_->h};
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return {0, 0, 0, 0};
    return bounds;
}

Picture SurfaceCanvas::MakePicture(SurfacePtr surface) {
    Picture picture;
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.rows.reserve(surface->h);
    for (int y = 0; y < surface->h; ++y) picture.rows.push_back(Survey(PixelsOf(*surface, y), surface->w));
    picture.pixels = std::move(surface);
    return picture;
}

void SurfaceCanvas::Clear(Rgba8 color) {
    color.a = 255;
    SDL_FillRect(target_, nullptr, ToArgb(color));
}

void SurfaceCanvas::Fill(const QuadFrame& frame, LocalRect target, Rgba8 color) {
    if (color.a == 0) return;
    if (frame.upright) {
        FillUpright({Whole(frame.origin.x + target.x), Whole(frame.origin.y + target.y), Whole(target.w),
                     Whole(target.h)},
                    color);
        return;
    }
    DrawMapped(nullptr, {0, 0, 1, 1}, frame, target, color);
}

void SurfaceCanvas::Draw(const Picture& picture, const PixelRect& source, const QuadFrame& frame, LocalRect target,
                         Rgba8 tint) {
    const SDL_Surface* pixels = picture.pixels.get();
    if (!pixels || source.Empty() || tint.a == 0) return;
    // A picture drawn within a pixel of its own size is copied one to one: resampling it would only blur
    // it, and costs many times more.
    if (frame.upright && std::fabs(target.w - static_cast<float>(source.w)) < 1.0f &&
        std::fabs(target.h - static_cast<float>(source.h)) < 1.0f) {
        const int x = Whole(frame.origin.x + target.x), y = Whole(frame.origin.y + target.y);
        CopyUpright(picture, source, x, y, tint);
        return;
    }
    DrawMapped(pixels, source, frame, target, tint);
}

void SurfaceCanvas::FillPolygon(const glm::vec2* points, int count, Rgba8 color) {
    const PolygonScan scan(points, count);
    const SDL_Rect bounds = Bounds();
    if (color.a == 0 || bounds.w <= 0) return;
    const Premultiplied ink = Premultiply(ToArgb(color));
    const std::uint32_t solid = ToArgb(color);
    const int left = bounds.x, right = bounds.x + bounds.w;
    PolygonScan::Row span;
    for (int y = std::max(scan.Top(), bounds.y); y < std::min(scan.Bottom(), bounds.y + bounds.h); ++y) {
        if (!scan.RowAt(y, span)) continue;
        std::uint32_t* row = Row(y);
        auto edge = [&](int from, int to) {
            for (int x = std::max(from, left); x < std::min(to, right); ++x) {
                const auto cover = static_cast<std::uint32_t>(PolygonScan::Cover(span, x) * 256.f);
                if (cover != 0) row[x] = Over(row[x], Scaled(ink, cover));
            }
        };
        edge(span.from, span.fullFrom);
        const int from = std::max(span.fullFrom, left), to = std::min(span.fullTo, right);
        if (to > from) {
            if (color.a == 255 && span.vertical >= 1.f) {
                std::fill(row + from, row + to, solid);
            } else {
                // The first and last rows are covered evenly between the edges, by the part of them inside.
                Rgba8 even = color;
                even.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * std::min(span.vertical, 1.f) + 0.5f);
                if (even.a != 0) BlendColorSpan(row + from, to - from, ToArgb(even));
            }
        }
        edge(span.fullTo, span.to);
    }
}

void SurfaceCanvas::FillUpright(SDL_Rect rect, Rgba8 color) {
    const SDL_Rect bounds = Bounds();
    if (!SDL_IntersectRect(&rect, &bounds, &rect)) return;
    if (color.a == 255) {
        SDL_FillRect(target_, &rect, ToArgb(color));  // SDL's fill writes faster than a plain loop
        return;
    }
    for (int y = rect.y; y < rect.y + rect.h; ++y) BlendColorSpan(Row(y) + rect.x, rect.w, ToArgb(color));
}

void SurfaceCanvas::CopyUpright(const Picture& picture, PixelRect source, int x, int y, Rgba8 tint) {
    const SDL_Rect bounds = Bounds();
    if (x < bounds.x) source.x += bounds.x - x, source.w -= bounds.x - x, x = bounds.x;
    if (y < bounds.y) source.y += bounds.y - y, source.h -= bounds.y - y, y = bounds.y;
    source.w = std::min(source.w, bounds.x + bounds.w - x);
    source.h = std::min(source.h, bounds.y + bounds.h - y);
    if (source.Empty()) return;
    const bool plain = tint == Rgba8{};
    auto blend = [&](std::uint32_t* to, const std::uint32_t* from, int count) {
        if (count <= 0) return;
        if (plain)
            BlendSpan(to, from, count);
        else
            BlendTintedSpan(to, from, count, tint);
    };
    // Spans of the picture row made relative to the copied part.
    auto relative = [&](RowSpan span, int low) {
        return RowSpan{std::clamp(span.from - source.x, low, source.w), std::clamp(span.to - source.x, low, source.w)};
    };
    for (int r = 0; r < source.h; ++r) {
        const int row = source.y + r;
        const RowSpan visible = relative(picture.rows[row].visible, 0);
        if (visible.Empty()) continue;
        const std::uint32_t* from = PixelsOf(*picture.pixels, row) + source.x;
        std::uint32_t* to = Row(y + r) + x;
        RowSpan solid = relative(picture.rows[row].solid, visible.from);
        if (solid.Empty()) solid = {visible.to, visible.to};
        blend(to + visible.from, from + visible.from, solid.from - visible.from);
        if (!solid.Empty()) {
            if (plain)
                std::fill(to + solid.from, to + solid.to, from[solid.from]);
            else
                BlendColorSpan(to + solid.from, solid.to - solid.from, Tint(from[solid.from], tint));
        }
        blend(to + solid.to, from + solid.to, visible.to - solid.to);
    }
}

void SurfaceCanvas::DrawMapped(const SDL_Surface* picture, const PixelRect& source, const QuadFrame& frame,
                               LocalRect target, Rgba8 tint) {
    const Mapping mapping(frame, target, Bounds());
    if (!mapping.Valid()) return;
    const float toU = static_cast<float>(source.w) / target.w, toV = static_cast<float>(source.h) / target.h;
    for (int y = mapping.Top(); y < mapping.Bottom(); ++y) {
        int first = 0, last = 0;
        glm::vec2 local;
        if (!mapping.Reach(y, first, last, local)) continue;
        std::uint32_t* row = Row(y);
        if (picture)
            SampleRow(*picture, source, row, first, last, local * glm::vec2(toU, toV), mapping.Step() * glm::vec2(toU, toV),
                      tint);
        else
            CoverRow(target, row, first, last, local, mapping.Step(), tint);
    }
}

}  // namespace engine::sdl
