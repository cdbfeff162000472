/*
 * Blends runs of ARGB pixels over a destination row in three forms: as they are, tinted, or as one
 * repeated colour. Each form takes four pixels at a time where SSE2 is available and finishes with
 * BlendOne, which does the whole run elsewhere. Colours are not premultiplied, and the destination
 * counts as opaque: its alpha is not read, and blended results get full alpha. A change to the
 * rounding has to be made in both paths, or pixels would differ by their place in the run.
 */
#include "backend/sdl/PixelSpans.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Red and blue are blended in one multiplication, 16 bits apart. With a weight from 0 to 256 a
// channel reaches at most 255 × 256 + 128 = 65408, so blue never spills into red. For example, 200
// over 100 at weight 64 gives (12800 + 19200 + 128) >> 8 = 125.
std::uint32_t Mix(std::uint32_t under, std::uint32_t over, std::uint32_t weight) {
    const std::uint32_t rb =
        (((over & 0xFF00FFu) * weight + (under & 0xFF00FFu) * (256u - weight) + 0x800080u) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((over & 0x00FF00u) * weight + (under & 0x00FF00u) * (256u - weight) + 0x8000u) >> 8) & 0x00FF00u;
    return kOpaque | rb | g;
}

void BlendOne(std::uint32_t& to, std::uint32_t from) {
    const std::uint32_t alpha = from >> 24;
    if (alpha == 255)
        to = from;
    else if (alpha != 0)
        to = Mix(to, from, Weight(alpha));
}

#if defined(__SSE2__)

/// Four pixels blended at once: channels widened to 16 bits, alpha spread to every channel.
__m128i MixFour(__m128i under, __m128i over) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256), half = _mm_set1_epi16(128);
    auto mix = [&](__m128i o, __m128i u) {
        // Each pixel fills four 16-bit lanes with alpha in the last, so the two shuffles copy lane
        // 3 over its own half of the register.
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(o, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        // Stretches 0..255 to 0..256 (127 stays, 128 becomes 129, 255 becomes 256), so that an
        // opaque pixel replaces the one below exactly.
        alpha = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(o, alpha), _mm_mullo_epi16(u, _mm_sub_epi16(full, alpha)));
        // The sum can pass 32767, so the shift has to be the unsigned one.
        return _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    };
    const __m128i low = mix(_mm_unpacklo_epi8(over, zero), _mm_unpacklo_epi8(under, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(over, zero), _mm_unpackhi_epi8(under, zero));
    return _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(kOpaque)));
}

// The weights hold one 16-bit lane per channel for two pixels, and serve both halves. A weight of
// 256 leaves its channel unchanged.
__m128i TintFour(__m128i pixels, __m128i weights) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), weights), half), 8);
    const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), weights), half), 8);
    return _mm_packus_epi16(low, high);
}

__m128i Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

#endif

}  // namespace

std::uint32_t Tint(std::uint32_t pixel, Rgba8 tint) {
    const std::uint32_t by = ToArgb(tint);
    std::uint32_t out = 0;
    // All four bytes are scaled, alpha included, so a tint can also fade a pixel: a channel of 200
    // at weight 128 becomes 100.
    for (int shift = 0; shift < 32; shift += 8)
        out |= (((pixel >> shift & 0xFF) * Weight(by >> shift & 0xFF) + 128) >> 8) << shift;
    return out;
}

void BlendSpan(std::uint32_t* to, const std::uint32_t* from, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(kOpaque));
    for (; i + 4 <= count; i += 4) {
        const __m128i over = Load(from + i);
        const __m128i alpha = _mm_and_si128(over, alphaBits);
        // Four opaque pixels are copied and four transparent ones skipped. Mixed groups need no
        // special care, as MixFour gives the same result for such pixels at weights 256 and 0.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xFFFF) {
            Store(to + i, over);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) != 0xFFFF) {
            Store(to + i, MixFour(Load(to + i), over));
        }
    }
#endif
    // Takes the last zero to three pixels after the groups of four: of 10, the final 2.
    for (; i < count; ++i) BlendOne(to[i], from[i]);
}

void BlendTintedSpan(std::uint32_t* to, const std::uint32_t* from, int count, Rgba8 tint) {
    int i = 0;
#if defined(__SSE2__)
    // Blue comes first because it is the lowest byte of an ARGB word on these little-endian
    // processors.
    const __m128i weights = _mm_setr_epi16(static_cast<short>(Weight(tint.b)), static_cast<short>(Weight(tint.g)),
                                           static_cast<short>(Weight(tint.r)), static_cast<short>(Weight(tint.a)),
                                           static_cast<short>(Weight(tint.b)), static_cast<short>(Weight(tint.g)),
                                           static_cast<short>(Weight(tint.r)), static_cast<short>(Weight(tint.a)));
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(kOpaque));
    for (; i + 4 <= count; i += 4) {
        const __m128i over = Load(from + i);
        // Only transparent groups are skipped. Opaque ones have no shortcut here, since the tint
        // may lower their alpha.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(over, alphaBits), _mm_setzero_si128())) == 0xFFFF) continue;
        Store(to + i, MixFour(Load(to + i), TintFour(over, weights)));
    }
#endif
    for (; i < count; ++i) BlendOne(to[i], Tint(from[i], tint));
}

// The alpha inside the colour sets its strength, and since it is the same for the whole run, the
// groups are blended without testing it.
void BlendColorSpan(std::uint32_t* to, int count, std::uint32_t over) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i overFour = _mm_set1_epi32(static_cast<int>(over));
    for (; i + 4 <= count; i += 4) Store(to + i, MixFour(Load(to + i), overFour));
#endif
    for (; i < count; ++i) BlendOne(to[i], over);
}

}  // namespace engine::sdl
