/*
 * Compares the three span blenders with the same blend worked out in floating point. Each test
 * fills a destination with one opaque colour, blends over it and hands every resulting pixel to
 * ExpectNearExact, which allows each colour channel to be off by one.
 */
#include "backend/sdl/PixelSpans.hpp"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// A span long enough for the four-at-a-time loop and a tail, with every kind of alpha.
std::vector<std::uint32_t> Sources() {
    // Fifteen pixels make three groups of four and a tail of three.
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t alpha : {0u, 1u, 64u, 127u, 128u, 200u, 254u, 255u, 255u, 0u, 0u, 0u, 0u, 90u, 255u})
        pixels.push_back(alpha << 24 | 0xF08010u);
    return pixels;
}

constexpr std::uint32_t kUnder = 0xFF1060C0u;

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

/// The exact result of `over` (straight alpha, already tinted) over kUnder.
void ExpectNearExact(std::uint32_t result, double r, double g, double b, double alpha) {
    // For red 240 at alpha 128 over 16, this gives 240 * 0.502 + 16 * 0.498 = 128.4, so 128 and
    // 129 both pass.
    auto exact = [&](double value, int shift) { return value * alpha + Channel(kUnder, shift) * (1 - alpha); };
    EXPECT_NEAR(Channel(result, 16), exact(r, 16), 1.01);
    EXPECT_NEAR(Channel(result, 8), exact(g, 8), 1.01);
    EXPECT_NEAR(Channel(result, 0), exact(b, 0), 1.01);
    // The destination must stay opaque whatever the source alpha.
    EXPECT_EQ(result >> 24, 0xFFu);
}

TEST(PixelSpansTest, BlendsWithinOneOfExactArithmetic) {
    const std::vector<std::uint32_t> from = Sources();
    std::vector<std::uint32_t> to(from.size(), kUnder);
    BlendSpan(to.data(), from.data(), static_cast<int>(from.size()));
    for (std::size_t i = 0; i < from.size(); ++i) ExpectNearExact(to[i], 0xF0, 0x80, 0x10, (from[i] >> 24) / 255.0);
}

TEST(PixelSpansTest, TintsBeforeBlending) {
    // The tint's alpha scales the source's: an opaque source pixel blends at 128 / 255, about
    // half.
    const Rgba8 tint{200, 100, 50, 128};
    const std::vector<std::uint32_t> from = Sources();
    std::vector<std::uint32_t> to(from.size(), kUnder);
    BlendTintedSpan(to.data(), from.data(), static_cast<int>(from.size()), tint);
    for (std::size_t i = 0; i < from.size(); ++i)
        ExpectNearExact(to[i], 0xF0 * 200 / 255.0, 0x80 * 100 / 255.0, 0x10 * 50 / 255.0,
                        (from[i] >> 24) / 255.0 * 128 / 255.0);
}

TEST(PixelSpansTest, BlendsOneColourOverASpan) {
    // Eleven pixels are two groups of four and a tail of three.
    std::vector<std::uint32_t> to(11, kUnder);
    BlendColorSpan(to.data(), static_cast<int>(to.size()), 0x80F08010u);
    for (std::uint32_t pixel : to) ExpectNearExact(pixel, 0xF0, 0x80, 0x10, 128 / 255.0);
}

}  // namespace
}  // namespace engine::sdl
