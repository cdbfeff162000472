// The browser's data carries the emoji it shows as packed pictures instead of the emoji font: the font
// library finds a grapheme's picture by its code points, and says which one it lacks.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "backend/sdl/FontLibrary.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/resource/TempFolder.hpp"

namespace {

using engine::sdl::FontLibrary;

TEST(PackedEmojiSmoke, NamesAGraphemeByItsCodePoints) {
    const struct {
        const char* grapheme;
        const char* name;
    } cases[] = {
        {"🐬", "1f42c"},
        {"▶️", "25b6-fe0f"},
        {"🧍‍♀️", "1f9cd-200d-2640-fe0f"},  // a joined sequence is one picture
        {"🇧🇷", "1f1e7-1f1f7"},
        {"1️⃣", "31-fe0f-20e3"},
        {"\xF0\x9F\x90", ""},  // cut inside a character
    };
    for (const auto& c : cases) EXPECT_EQ(FontLibrary::PackedName(c.grapheme), c.name) << c.grapheme;
}

TEST(PackedEmojiSmoke, AFolderWithoutTheEmojiFontReadsPackedPicturesAndNamesTheMissing) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Root() + "/emoji");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(picture, (folder.Root() + "/emoji/1f42c.png").c_str()), 0);
    SDL_FreeSurface(picture);

    engine::Log log;
    log.SetQuiet(true);
    FontLibrary fonts(folder.Root(), log);
    const engine::sdl::SurfacePtr dolphin = fonts.EmojiPicture("🐬");
    ASSERT_NE(dolphin, nullptr);
    EXPECT_EQ(dolphin->w, 6);
    EXPECT_EQ(dolphin->h, 4);
    EXPECT_EQ(dolphin->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(fonts.EmojiPicture("🦈"), nullptr);
    EXPECT_TRUE(log.Contains("no packed picture of the emoji \"🦈\""));
    EXPECT_FALSE(log.Contains("cannot open the font")) << "a packed folder needs no emoji font";
}

}  // namespace
