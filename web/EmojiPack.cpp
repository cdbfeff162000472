// quellmoor_emoji_pack FONT_FOLDER OUTPUT_FOLDER FILE...
// Finds every emoji the game's sources and content write (each grapheme holding a pictographic code
// point or a regional indicator), draws it with the data folder's emoji font, and saves it as
// OUTPUT_FOLDER/<code points>.png, the packed pictures the browser's data carries instead of the whole
// font. Prints how many it packed; fails when a file cannot be read or a picture cannot be written.
#include <SDL.h>
#include <SDL_image.h>
#include <utf8proc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "backend/sdl/FontLibrary.hpp"
#include "engine/core/Log.hpp"

namespace {

bool IsEmojiPoint(utf8proc_int32_t code) {
    const auto* property = utf8proc_get_property(code);
    return property->boundclass == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC ||
           property->boundclass == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR;
}

/// Adds to `found` each grapheme of `text` that holds an emoji code point (ASCII ones excepted: '#' and
/// digits count as pictographic only inside a keycap sequence, which holds U+20E3 too).
void CollectEmoji(const std::string& text, std::set<std::string>& found) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    std::string grapheme;
    bool emoji = false;
    utf8proc_int32_t previous = -1;
    utf8proc_int32_t state = 0;
    for (std::size_t at = 0; at <= text.size();) {
        utf8proc_int32_t code = -1;
        utf8proc_ssize_t length = 0;
        if (at < text.size()) {
            length = utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &code);
            if (length <= 0) {  // not UTF-8 here: skip the byte
                code = -1;
                length = 1;
            }
        }
        const bool breaks = previous < 0 || code < 0 || utf8proc_grapheme_break_stateful(previous, code, &state);
        if (breaks) {
            if (emoji) found.insert(grapheme);
            grapheme.clear();
            emoji = false;
        }
        if (at == text.size()) break;
        if (code >= 0) {
            grapheme.append(text, at, static_cast<std::size_t>(length));
            emoji = emoji || (code > 0x7f && IsEmojiPoint(code)) || code == 0x20e3;
        }
        previous = code;
        at += static_cast<std::size_t>(length);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: quellmoor_emoji_pack FONT_FOLDER OUTPUT_FOLDER FILE...\n");
        return 2;
    }
    std::set<std::string> emoji;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "quellmoor_emoji_pack: cannot read %s\n", argv[i]);
            return 1;
        }
        CollectEmoji(std::string(std::istreambuf_iterator<char>(in), {}), emoji);
    }
    const std::filesystem::path output = argv[2];
    std::error_code failure;
    std::filesystem::remove_all(output, failure);
    std::filesystem::create_directories(output, failure);
    if (failure) {
        std::fprintf(stderr, "quellmoor_emoji_pack: cannot make %s (%s)\n", argv[2], failure.message().c_str());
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
    std::printf("quellmoor_emoji_pack: %d emoji packed into %s\n", packed, argv[2]);
    return 0;
}
