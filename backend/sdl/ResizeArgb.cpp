/*
 * Resizes in two passes, first across each source row and then down the columns of that result.
 * Taps works out beforehand which source pixels feed each target pixel and how strongly, once per
 * axis. Pixels are unpacked to alpha-weighted floats for the summing and packed back to straight
 * alpha at the end, so rounding to bytes happens once.
 */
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

}  // namespace

void ResizeArgb(const std::uint32_t* source, int sourceWidth, int sourceHeight, int sourcePitch,
                std::uint32_t* target, int width, int height) {
    const Taps across(sourceWidth, width), down(sourceHeight, height);
    // As wide as the target but as high as the source, since only the width has been resized at
    // this point.
    std::vector<Premultiplied> rows(static_cast<std::size_t>(sourceHeight) * width);
    for (int y = 0; y < sourceHeight; ++y) {
        const std::uint32_t* line = source + static_cast<std::size_t>(y) * sourcePitch;
        for (int x = 0; x < width; ++x) {
            Premultiplied sum{};
            for (int k = 0; k < across.count[x]; ++k) {
                // Beyond the edge the border pixel is repeated, adding its weight again: in the 4
                // to 2 case source 0 counts 0.125 + 0.375.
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
