#include "backend/sdl/ResizeArgb.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine::sdl {

namespace {

using Premultiplied = std::array<float, 4>;  // a, r·a, g·a, b·a

/// The source pixels and weights that make each target pixel along one axis (a triangle filter that
/// widens with the reduction, clamped at the edges).
struct Taps {
    // May be negative, and a run may end past the last source pixel; ResizeArgb clamps the index
    // when reading.
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;  // `count[i]` weights for target i, one after another
    std::vector<int> offset;

    Taps(int sourceSize, int targetSize) {
        const float scale = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
        // At least 1, so enlarging still blends between neighbouring pixels.
        const float support = std::max(1.f, scale);
        for (int i = 0; i < targetSize; ++i) {
            // Maps the middle of the target pixel into source coordinates, where whole numbers are
            // pixel middles. Going from 4 pixels to 2, target 0 is centred on 0.5 with support 2
            // and takes sources -1..2.
            const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
            // Pixels exactly `support` away would weigh nothing, so both ends leave them out.
            const int lo = static_cast<int>(std::floor(centre - support)) + 1;
            const int hi = static_cast<int>(std::ceil(centre + support)) - 1;
            first.push_back(lo);
            count.push_back(hi - lo + 1);
            offset.push_back(static_cast<int>(weights.size()));
            float total = 0.f;
            for (int s = lo; s <= hi; ++s) {
                const float weight = std::max(0.f, 1.f - std::fabs(static_cast<float>(s) - centre) / support);
                weights.push_back(weight);
                total += weight;
            }
            // Makes the weights sum to 1, which keeps brightness unchanged. In the 4 to 2 case
            // 0.25, 0.75, 0.75, 0.25 become 0.125, 0.375, 0.375, 0.125.
            for (int k = 0; k < count.back(); ++k) weights[offset.back() + k] /= total;
        }
    }
};

Premultiplied Unpack(std::uint32_t pixel) {
    const float a = static_cast<float>(pixel >> 24) / 255.f;
    return {a, static_cast<float>(pixel >> 16 & 0xFF) * a, static_cast<float>(pixel >> 8 & 0xFF) * a,
            static_cast<float>(pixel & 0xFF) * a};
}

std::uint32_t Pack(const Premultiplied& p) {
    // A fully transparent result has no colour to recover, and dividing by its alpha would fail.
    if (p[0] <= 0.f) return 0;
    // Rounds half up like lround, for the non-negative values here, without a library call per channel.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f); };
    return byte(p[0] * 255.f) << 24 | byte(p[1] / p[0]) << 16 | byte(p[2] / p[0]) << 8 | byte(p[3] / p[0]);
}

/// Catmull-Rom's cubic: sharper than the triangle when enlarging, with small negative lobes.
float CatmullRom(float x) {
    x = std::fabs(x);
    if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
    if (x < 2) return ((-0.5f * x + 2.5f) * x - 4) * x + 2;
    return 0;
}

/// The source pixels and weights along one axis when enlarging: the triangle's and Catmull-Rom's, over
/// the same four neighbours.
struct EnlargingTaps {
    std::vector<int> first;
    std::vector<std::array<float, 4>> triangle;
    std::vector<std::array<float, 4>> cubic;

    EnlargingTaps(int sourceSize, int targetSize) {
        const float scale = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
        for (int i = 0; i < targetSize; ++i) {
            const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
            const int base = static_cast<int>(std::floor(centre)) - 1;
            first.push_back(base);
            std::array<float, 4> line{}, curve{};
            for (int k = 0; k < 4; ++k) {
                const float distance = std::fabs(static_cast<float>(base + k) - centre);
                line[k] = std::max(0.f, 1.f - distance);
                curve[k] = CatmullRom(distance);
            }
            triangle.push_back(line);
            cubic.push_back(curve);
        }
    }
};

/// Enlarging: interpolating alone would widen the picture's one-pixel smooth rim into a blurred band
/// as wide as the enlargement, and show the steps of its pixels. The alpha (interpolated by the triangle)
/// is made steeper by the enlargement instead, so the outline stays about a pixel wide and smooth at any
/// size. The colours come from Catmull-Rom, which keeps their edges crisper than the triangle, each
/// source pixel weighted by its alpha cubed, so that the nearly clear pixels of a rim, whose colours
/// are coarsely rounded, give way to the opaque ones beside them.
void Enlarge(const std::uint32_t* source, int sourceWidth, int sourceHeight, int sourcePitch, std::uint32_t* target,
             int width, int height) {
    const EnlargingTaps across(sourceWidth, width), down(sourceHeight, height);
    const float enlargement = std::min(static_cast<float>(width) / static_cast<float>(sourceWidth),
                                       static_cast<float>(height) / static_cast<float>(sourceHeight));
    const float steepness = std::max(1.f, 0.75f * enlargement);
    // Planes of the source rows resized across: alpha, three weighted colours, their weight. Kept apart
    // so that the pass down runs along contiguous rows.
    constexpr int kPlanes = 5;
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    const std::size_t plane = static_cast<std::size_t>(sourceHeight) * stride;
    std::vector<float> sized(kPlanes * plane);
    for (int y = 0; y < sourceHeight; ++y) {
        const std::uint32_t* line = source + static_cast<std::size_t>(y) * sourcePitch;
        for (int x = 0; x < width; ++x) {
            float sum[kPlanes] = {};
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t pixel = line[std::clamp(across.first[x] + k, 0, sourceWidth - 1)];
                const float a = static_cast<float>(pixel >> 24) / 255.f;
                const float w = a * a * a * across.cubic[x][k];
                sum[0] += a * across.triangle[x][k];
                sum[1] += static_cast<float>(pixel >> 16 & 0xFF) * w;
                sum[2] += static_cast<float>(pixel >> 8 & 0xFF) * w;
                sum[3] += static_cast<float>(pixel & 0xFF) * w;
                sum[4] += w;
            }
            for (int p = 0; p < kPlanes; ++p) sized[p * plane + static_cast<std::size_t>(y) * stride + x] = sum[p];
        }
    }
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f); };
    std::vector<float> row(kPlanes * stride);
    for (int y = 0; y < height; ++y) {
        const float* from[4];
        for (int k = 0; k < 4; ++k)
            from[k] = &sized[static_cast<std::size_t>(std::clamp(down.first[y] + k, 0, sourceHeight - 1)) * stride];
        for (int p = 0; p < kPlanes; ++p) {
            const auto& weights = p == 0 ? down.triangle[y] : down.cubic[y];
            const std::size_t at = p * plane;
            float* out = &row[p * stride];
            // Four at a time, which the compiler turns into one vector operation each.
            for (std::size_t x = 0; x < stride; x += 4)
                for (std::size_t lane = 0; lane < 4; ++lane)
                    out[x + lane] = from[0][at + x + lane] * weights[0] + from[1][at + x + lane] * weights[1] +
                                    from[2][at + x + lane] * weights[2] + from[3][at + x + lane] * weights[3];
        }
        std::uint32_t* out = target + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const float alpha = std::clamp((row[x] - 0.5f) * steepness + 0.5f, 0.f, 1.f);
            const float weight = row[4 * stride + x];
            if (alpha <= 0.f || weight <= 1e-4f) {
                out[x] = 0;
                continue;
            }
            const float inverse = 1.f / weight;
            out[x] = byte(alpha * 255.f) << 24 | byte(row[stride + x] * inverse) << 16 |
                     byte(row[2 * stride + x] * inverse) << 8 | byte(row[3 * stride + x] * inverse);
        }
    }
}

}  // namespace

void ResizeArgb(const std::uint32_t* source, int sourceWidth, int sourceHeight, int sourcePitch,
                std::uint32_t* target, int width, int height) {
    if (width > sourceWidth && height > sourceHeight) {
        Enlarge(source, sourceWidth, sourceHeight, sourcePitch, target, width, height);
        return;
    }
    const Taps across(sourceWidth, width), down(sourceHeight, height);
    std::vector<Premultiplied> rows(static_cast<std::size_t>(sourceHeight) * width);
    for (int y = 0; y < sourceHeight; ++y) {
        const std::uint32_t* line = source + static_cast<std::size_t>(y) * sourcePitch;
        for (int x = 0; x < width; ++x) {
            Premultiplied sum{};
            for (int k = 0; k < across.count[x]; ++k) {
                const int s = std::clamp(across.first[x] + k, 0, sourceWidth - 1);
                const Premultiplied p = Unpack(line[s]);
                const float weight = across.weights[across.offset[x] + k];
                for (int c = 0; c < 4; ++c) sum[c] += p[c] * weight;
            }
            rows[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premultiplied sum{};
            for (int k = 0; k < down.count[y]; ++k) {
                const int s = std::clamp(down.first[y] + k, 0, sourceHeight - 1);
                const Premultiplied& p = rows[static_cast<std::size_t>(s) * width + x];
                const float weight = down.weights[down.offset[y] + k];
                for (int c = 0; c < 4; ++c) sum[c] += p[c] * weight;
            }
            target[static_cast<std::size_t>(y) * width + x] = Pack(sum);
        }
    }
}

}  // namespace engine::sdl
