#include "backend/sdl/SurfaceCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

int Whole(float value) { return static_cast<int>(std::lround(value)); }

std::uint32_t Pack(Rgba8 color) { return 0xFF000000u | color.r << 16 | color.g << 8 | color.b; }

/// `source`'s colour over `destination` with weight `alpha` (0..255), two channels per multiply.
std::uint32_t Blend(std::uint32_t destination, std::uint32_t source, std::uint32_t alpha) {
    const std::uint32_t k = alpha + (alpha >> 7);  // 0..256
    const std::uint32_t rb = (((source & 0xFF00FFu) * k + (destination & 0xFF00FFu) * (256u - k)) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((source & 0x00FF00u) * k + (destination & 0x00FF00u) * (256u - k)) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

void BlendSpan(std::uint32_t* to, const std::uint32_t* from, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t pixel = from[i], alpha = pixel >> 24;
        if (alpha == 255)
            to[i] = pixel;
        else if (alpha != 0)
            to[i] = Blend(to[i], pixel, alpha);
    }
}

void TintSpan(std::uint32_t* to, const std::uint32_t* from, int count, Rgba8 tint) {
    auto scale = [](std::uint32_t value, std::uint32_t by) { return (value * by + 127) / 255; };
    for (int i = 0; i < count; ++i) {
        const std::uint32_t pixel = from[i], alpha = scale(pixel >> 24, tint.a);
        if (alpha == 0) continue;
        const std::uint32_t colour = scale(pixel >> 16 & 0xFF, tint.r) << 16 | scale(pixel >> 8 & 0xFF, tint.g) << 8 |
                                     scale(pixel & 0xFF, tint.b);
        to[i] = Blend(to[i], colour, alpha);
    }
}

const std::uint32_t* PictureRow(const SDL_Surface& picture, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * picture.pitch);
}

/// A colour with premultiplied alpha: `a` in 0..1, the channels in 0..255 already multiplied by it.
struct Premultiplied {
    float a = 0, r = 0, g = 0, b = 0;
};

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

Picture SurfaceCanvas::MakePicture(SurfacePtr surface, PixelRect opaque) {
    Picture picture;
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.opaque = opaque;
    picture.pixels = std::move(surface);
    return picture;
}

void SurfaceCanvas::Clear(Rgba8 color) { SDL_FillRect(target_, nullptr, Pack(color)); }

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
    if (frame.upright && source.w == Whole(target.w) && source.h == Whole(target.h)) {
        const int x = Whole(frame.origin.x + target.x), y = Whole(frame.origin.y + target.y);
        if (tint == Rgba8{})
            CopyUpright(*pixels, picture.opaque, source, x, y);
        else
            DrawMapped(pixels, source, frame, {std::round(target.x), std::round(target.y), target.w, target.h}, tint);
        return;
    }
    DrawMapped(pixels, source, frame, target, tint);
}

void SurfaceCanvas::FillUpright(SDL_Rect rect, Rgba8 color) {
    const SDL_Rect bounds{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&rect, &bounds, &rect)) return;
    const std::uint32_t pixel = Pack(color);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        std::uint32_t* row = Row(y) + rect.x;
        if (color.a == 255)
            std::fill(row, row + rect.w, pixel);
        else
            for (int x = 0; x < rect.w; ++x) row[x] = Blend(row[x], pixel, color.a);
    }
}

void SurfaceCanvas::CopyUpright(const SDL_Surface& picture, const PixelRect& opaque, PixelRect source, int x, int y) {
    if (x < 0) source.x -= x, source.w += x, x = 0;
    if (y < 0) source.y -= y, source.h += y, y = 0;
    source.w = std::min(source.w, target_->w - x);
    source.h = std::min(source.h, target_->h - y);
    if (source.Empty()) return;
    // The columns of the source's opaque part, relative to the copied span.
    const int solidFrom = std::clamp(opaque.x - source.x, 0, source.w);
    const int solidTo = std::clamp(opaque.x + opaque.w - source.x, 0, source.w);
    for (int r = 0; r < source.h; ++r) {
        const int row = source.y + r;
        const std::uint32_t* from = PictureRow(picture, row) + source.x;
        std::uint32_t* to = Row(y + r) + x;
        if (row >= opaque.y && row < opaque.y + opaque.h && solidTo > solidFrom) {
            BlendSpan(to, from, solidFrom);
            std::memcpy(to + solidFrom, from + solidFrom, static_cast<std::size_t>(solidTo - solidFrom) * 4);
            BlendSpan(to + solidTo, from + solidTo, source.w - solidTo);
        } else {
            BlendSpan(to, from, source.w);
        }
    }
}

void SurfaceCanvas::DrawMapped(const SDL_Surface* picture, const PixelRect& source, const QuadFrame& frame,
                               LocalRect target, Rgba8 tint) {
    if (target.w <= 0 || target.h <= 0) return;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (glm::vec2 corner : {frame.At(target.x, target.y), frame.At(target.x + target.w, target.y),
                             frame.At(target.x + target.w, target.y + target.h), frame.At(target.x, target.y + target.h)}) {
        minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int x1 = std::min(target_->w, static_cast<int>(std::ceil(maxX)) + 1);
    const int y1 = std::min(target_->h, static_cast<int>(std::ceil(maxY)) + 1);
    // Screen to local pixels: the inverse of the frame's axes.
    const glm::vec2 a = frame.across, d = frame.down;
    const float det = a.x * d.y - a.y * d.x;
    if (std::fabs(det) < 1e-6f) return;
    const glm::vec2 stepX{d.y / det, -a.y / det};   // local change per screen pixel to the right
    const glm::vec2 stepY{-d.x / det, a.x / det};   // and per pixel down
    const float toU = source.w / target.w, toV = source.h / target.h;
    const float tintA = tint.a / 255.f;

    auto texel = [&](int u, int v) -> Premultiplied {
        if (u < 0 || v < 0 || u >= source.w || v >= source.h) return {};
        const std::uint32_t p = PictureRow(*picture, source.y + v)[source.x + u];
        const float alpha = static_cast<float>(p >> 24) / 255.f;
        return {alpha, (p >> 16 & 0xFF) * alpha, (p >> 8 & 0xFF) * alpha, (p & 0xFF) * alpha};
    };
    auto sample = [&](glm::vec2 local) -> Premultiplied {
        if (!picture) {
            auto cover = [](float at, float size) {
                return std::clamp(std::min(at + 0.5f, size - at + 0.5f), 0.f, 1.f);
            };
            const float c = cover(local.x, target.w) * cover(local.y, target.h) * tintA;
            return {c, 255.f * c, 255.f * c, 255.f * c};
        }
        const float fu = local.x * toU - 0.5f, fv = local.y * toV - 0.5f;
        const float u0f = std::floor(fu), v0f = std::floor(fv);
        const float tu = fu - u0f, tv = fv - v0f;
        const int u0 = static_cast<int>(u0f), v0 = static_cast<int>(v0f);
        const Premultiplied p00 = texel(u0, v0), p10 = texel(u0 + 1, v0), p01 = texel(u0, v0 + 1),
                            p11 = texel(u0 + 1, v0 + 1);
        const float w00 = (1 - tu) * (1 - tv), w10 = tu * (1 - tv), w01 = (1 - tu) * tv, w11 = tu * tv;
        auto mix = [&](float Premultiplied::*channel) {
            return p00.*channel * w00 + p10.*channel * w10 + p01.*channel * w01 + p11.*channel * w11;
        };
        return {mix(&Premultiplied::a) * tintA, mix(&Premultiplied::r) * tintA, mix(&Premultiplied::g) * tintA,
                mix(&Premultiplied::b) * tintA};
    };

    const float tr = tint.r / 255.f, tg = tint.g / 255.f, tb = tint.b / 255.f;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = Row(y);
        glm::vec2 local = (glm::vec2(x0 + 0.5f, y + 0.5f) - frame.origin).x * stepX +
                          (glm::vec2(x0 + 0.5f, y + 0.5f) - frame.origin).y * stepY - glm::vec2(target.x, target.y);
        for (int x = x0; x < x1; ++x, local += stepX) {
            if (local.x < -1 || local.y < -1 || local.x > target.w + 1 || local.y > target.h + 1) continue;
            const Premultiplied s = sample(local);
            if (s.a <= 0.002f) continue;
            const std::uint32_t under = row[x];
            const float keep = 1.f - s.a;
            auto channel = [&](float value, float by, int shift) {
                const float mixed = value * by + static_cast<float>(under >> shift & 0xFF) * keep;
                return static_cast<std::uint32_t>(std::clamp(mixed + 0.5f, 0.f, 255.f)) << shift;
            };
            row[x] = 0xFF000000u | channel(s.r, tr, 16) | channel(s.g, tg, 8) | channel(s.b, tb, 0);
        }
    }
}

}  // namespace engine::sdl
