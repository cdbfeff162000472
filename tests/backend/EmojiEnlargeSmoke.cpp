// The world's billboards show the font's emoji pictures (136 x 128) many times larger up close: the
// enlarged picture keeps a smooth outline about a pixel wide, and the rim keeps its colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "backend/sdl/FontLibrary.hpp"
#include "backend/sdl/ResizeArgb.hpp"
#include "engine/core/Log.hpp"

namespace {

using engine::sdl::FontLibrary;

std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }
int Brightness(std::uint32_t pixel) { return static_cast<int>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)); }

TEST(EmojiEnlargeSmoke, AnEmojiEnlargedFiveTimesHasAnOutlineAboutAPixelWide) {
    engine::Log log;
    FontLibrary fonts(QUELLMOOR_NOTO_FONTS, log);
    const engine::sdl::SurfacePtr hut = fonts.EmojiPicture("🛖");
    ASSERT_TRUE(hut);
    const int width = hut->w * 5, height = hut->h * 5;
    std::vector<std::uint32_t> big(static_cast<std::size_t>(width) * height);
    engine::sdl::ResizeArgb(static_cast<const std::uint32_t*>(hut->pixels), hut->w, hut->h, hut->pitch / 4, big.data(),
                            width, height);
    // Across the hut's wall, low in the picture: from clear to opaque at either side.
    int partly = 0, rows = 0;
    for (int y = height * 3 / 4; y < height * 7 / 8; y += 7, ++rows)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = Alpha(big[static_cast<std::size_t>(y) * width + x]);
            partly += alpha > 8 && alpha < 247;
        }
    // Two sides a row, each a ramp of at most three pixels (interpolating alone makes it six or seven).
    EXPECT_LE(partly, rows * 2 * 3) << "of " << rows << " rows";
}

TEST(EmojiEnlargeSmoke, TheFontsPicturesKeepTheirColourAtTheRim) {
    engine::Log log;
    FontLibrary fonts(QUELLMOOR_NOTO_FONTS, log);
    for (const char* grapheme : {"🌴", "🛖", "🚧"}) {
        const engine::sdl::SurfacePtr picture = fonts.EmojiPicture(grapheme);
        ASSERT_TRUE(picture) << grapheme;
        const auto* pixels = static_cast<const std::uint32_t*>(picture->pixels);
        const int pitch = picture->pitch / 4;
        long rim = 0, inside = 0;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 1; x + 1 < picture->w; ++x) {
                const std::uint32_t here = pixels[y * pitch + x];
                if (Alpha(here) < 64 || Alpha(here) > 224) continue;
                // A rim pixel beside an opaque one, which shares its colour in these pictures.
                for (const std::uint32_t beside : {pixels[y * pitch + x - 1], pixels[y * pitch + x + 1]})
                    if (Alpha(beside) == 255) {
                        rim += Brightness(here);
                        inside += Brightness(beside);
                        break;
                    }
            }
        ASSERT_GT(inside, 0) << grapheme;
        // Colours multiplied by their alpha would make the rim a third darker or more.
        EXPECT_GT(static_cast<double>(rim) / static_cast<double>(inside), 0.9) << grapheme;
    }
}

}  // namespace
