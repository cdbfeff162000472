/*
 * Opens text fonts and makes emoji pictures from files in one folder, at the first request for
 * each. Text fonts stay in an LRU cache by size and weight, while the emoji font, once open, is
 * held as long as the library. Both go through one opening routine that remembers a file that
 * failed. Emoji pictures are not kept here: every request renders or loads again, and the result
 * is ARGB8888 with straight alpha from either source.
 */
#include "backend/sdl/FontLibrary.hpp"

#include <SDL_image.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace engine::sdl {

namespace {
constexpr int kEmojiStrike = 109;
constexpr int kLargestText = 512;
}  // namespace

FontLibrary::TtfSession::TtfSession() : ready(TTF_Init() == 0) {}

FontLibrary::TtfSession::~TtfSession() {
    if (ready) TTF_Quit();
}

FontLibrary::FontLibrary(std::string folder, Log& log) : folder_(std::move(folder)), log_(log) {
    if (!session_.ready) log_.Error(std::string("the font library could not start (") + TTF_GetError() + "); no text is drawn");
}

// The first failure marks the face as missing, so later calls return at once and the error is
// logged a single time, whatever sizes are asked for.
TTF_Font* FontLibrary::Open(Face& face, int size) {
    if (face.missing || !session_.ready) return nullptr;
    const std::string path = folder_ + "/" + face.file;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        face.missing = true;
        log_.Error("cannot open the font " + path + " (" + TTF_GetError() + "); what needs it is not drawn");
    }
    return font;
}

TTF_Font* FontLibrary::Text(int size, bool bold) {
    size = std::clamp(size, 1, kLargestText);
    // Size and weight share one integer without clashing: 20 regular is 40, 20 bold is 41, 21
    // regular is 42.
    const int key = size * 2 + (bold ? 1 : 0);
    if (FontPtr* found = sizes_.Find(key)) return found->get();
    FontPtr font{Open(bold ? bold_ : regular_, size)};
    if (!font) return nullptr;
    return sizes_.Insert(key, std::move(font), 1).get();
}

TTF_Font* FontLibrary::EmojiFont() {
    if (!emoji_) emoji_.reset(Open(emojiFace_, kEmojiStrike));
    return emoji_.get();
}

namespace {
/// FreeType hands colour glyphs over with their colours multiplied by their alpha, and SDL_ttf passes
/// them on so: divided back, the rim of a picture keeps its colour instead of darkening, which shows as
/// a dotted outline on a picture enlarged with sharp edges.
void StraightenAlpha(SDL_Surface& picture) {
    for (int y = 0; y < picture.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * picture.pitch);
        for (int x = 0; x < picture.w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            // Zero alpha would divide by zero, and full alpha leaves the colours as they are.
            if (alpha == 0 || alpha == 255) continue;
            const auto straight = [alpha](std::uint32_t channel) {
                // Half of alpha is added to round to nearest: channel 64 at alpha 128 gives (16320
                // + 64) / 128 = 128. The cap keeps a channel larger than its alpha from spilling
                // into the next one.
                return std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha);
            };
            row[x] = alpha << 24 | straight(row[x] >> 16 & 0xFF) << 16 | straight(row[x] >> 8 & 0xFF) << 8 |
                     straight(row[x] & 0xFF);
        }
    }
}
}  // namespace

SurfacePtr FontLibrary::EmojiPicture(const std::string& grapheme) {
    // The folder is examined once; the font wins when both it and the packed pictures exist.
    if (packed_ < 0) {
        std::error_code ignored;
        packed_ = !std::filesystem::exists(folder_ + "/" + emojiFace_.file, ignored) &&
                  std::filesystem::is_directory(folder_ + "/emoji", ignored);
    }
    SurfacePtr native;
    bool premultiplied = false;
    if (packed_) {
        const std::string name = PackedName(grapheme);
        if (!name.empty()) native.reset(IMG_Load((folder_ + "/emoji/" + name + ".png").c_str()));
        if (!native) log_.Warning("no packed picture of the emoji \"" + grapheme + "\"");
    } else if (TTF_Font* font = EmojiFont()) {
        native.reset(TTF_RenderUTF8_Blended(font, grapheme.c_str(), SDL_Color{255, 255, 255, 255}));
        premultiplied = true;
    }
    // Converting first guarantees the 32-bit pixels that StraightenAlpha reads and writes.
    SurfacePtr picture{native ? SDL_ConvertSurfaceFormat(native.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr};
    if (picture && premultiplied) StraightenAlpha(*picture);
    return picture;
}

std::string FontLibrary::PackedName(const std::string& grapheme) {
    std::string name;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(grapheme.data());
    for (std::size_t at = 0; at < grapheme.size();) {
        utf8proc_int32_t code = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(grapheme.size() - at), &code);
        // A negative length means invalid UTF-8; stopping here also keeps the loop from standing
        // still.
        if (length <= 0) return {};
        char hex[12];
        std::snprintf(hex, sizeof hex, "%s%x", name.empty() ? "" : "-", static_cast<unsigned>(code));
        name += hex;
        at += static_cast<std::size_t>(length);
    }
    return name;
}

}  // namespace engine::sdl
