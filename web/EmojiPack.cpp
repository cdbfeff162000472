// quellmoor_emoji_pack FONT_FOLDER WEB_FONT_FOLDER FILE...
// Finds every emoji the game's sources and content write (each grapheme holding a pictographic code
// point or a regional indicator), draws it with FONT_FOLDER's emoji font, and saves it as
// WEB_FONT_FOLDER/emoji/<code points>.png, the packed pictures the browser's data carries instead of the
// whole font. Then checks that WEB_FONT_FOLDER's text fonts (cut down to the letters the page may show)
// draw every other letter the files write. Prints how many it packed; fails when a file cannot be read,
// a picture cannot be written or a letter is missing.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "backend/sdl/FontLibrary.hpp"
#include "engine/core/Log.hpp"
#include "web/EmojiText.hpp"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: quellmoor_emoji_pack FONT_FOLDER WEB_FONT_FOLDER FILE...\n");
        return 2;
    }
    std::set<std::string> emoji;
    std::set<char32_t> letters;
    for (int i = 3; i < argc; ++i) {
        std::string text;
        if (!web::ReadWhole(argv[i], text)) {
            std::fprintf(stderr, "quellmoor_emoji_pack: cannot read %s\n", argv[i]);
            return 1;
        }
        web::CollectEmoji(text, emoji, &letters);
    }
    const std::filesystem::path output = std::filesystem::path(argv[2]) / "emoji";
    std::error_code failure;
    std::filesystem::remove_all(output, failure);
    std::filesystem::create_directories(output, failure);
    if (failure) {
        std::fprintf(stderr, "quellmoor_emoji_pack: cannot make %s (%s)\n", output.c_str(), failure.message().c_str());
        return 1;
    }
    engine::Log log;
    engine::sdl::FontLibrary fonts(argv[1], log);
    int packed = 0;
    for (const std::string& grapheme : emoji) {
        // What the font lacks it draws as an empty box; the game gets no picture for it either way.
        const engine::sdl::SurfacePtr picture = fonts.EmojiPicture(grapheme);
        if (!picture) continue;
        const std::string file = (output / (engine::sdl::FontLibrary::PackedName(grapheme) + ".png")).string();
        if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
            std::fprintf(stderr, "quellmoor_emoji_pack: cannot write %s (%s)\n", file.c_str(), IMG_GetError());
            return 1;
        }
        ++packed;
    }
    std::printf("quellmoor_emoji_pack: %d emoji packed into %s\n", packed, output.c_str());

    engine::sdl::FontLibrary webFonts(argv[2], log);
    int missing = 0;
    for (const bool bold : {false, true}) {
        TTF_Font* font = webFonts.Text(32, bold);
        for (const char32_t letter : letters)
            if (!font || !TTF_GlyphIsProvided32(font, letter)) {
                std::fprintf(stderr, "quellmoor_emoji_pack: the %s text font in %s does not draw U+%04X, which a file writes\n",
                             bold ? "bold" : "regular", argv[2], static_cast<unsigned>(letter));
                ++missing;
            }
    }
    return missing == 0 ? 0 : 1;
}
