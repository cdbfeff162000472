#pragma once
#include <string>

#include "backend/sdl/LruCache.hpp"
#include "backend/sdl/SdlHandles.hpp"
#include "engine/core/Log.hpp"

namespace engine::sdl {

/// The game's fonts, opened on first use from one folder: NotoSans-Regular.ttf and NotoSans-Bold.ttf at
/// any pixel size, NotoColorEmoji.ttf at its only bitmap size. A missing font is logged once and
/// whatever needs it is not drawn; nothing fails.
class FontLibrary {
public:
    FontLibrary(std::string folder, Log& log);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Noto Sans with an em of `size` pixels, or nullptr. Valid until the end of the frame.
    TTF_Font* Text(int size, bool bold);
    /// The picture of one emoji grapheme (ARGB8888): drawn by Noto Color Emoji at 109, its only strike
    /// (136 × 128 pixels), or, where the folder has no emoji font but packed pictures (the browser's
    /// data), read from "emoji/<PackedName>.png"; nullptr when neither has it.
    SurfacePtr EmojiPicture(const std::string& grapheme);
    /// The file name of a grapheme's packed picture: its code points in lowercase hexadecimal joined
    /// by '-' ("1f9cd-200d-2640-fe0f"); empty when the text is not valid UTF-8.
    static std::string PackedName(const std::string& grapheme);
    void EndFrame() { sizes_.EndFrame(); }

private:
    /// Keeps SDL_ttf initialised for as long as any font is open: declared first, it ends last.
    struct TtfSession {
        TtfSession();
        ~TtfSession();
        bool ready;
    };
    struct Face {
        const char* file;
        bool missing = false;
    };

    TTF_Font* Open(Face& face, int size);
    TTF_Font* EmojiFont();

    TtfSession session_;
    std::string folder_;
    Log& log_;
    Face regular_{"NotoSans-Regular.ttf"};
    Face bold_{"NotoSans-Bold.ttf"};
    Face emojiFace_{"NotoColorEmoji.ttf"};
    LruCache<int, FontPtr> sizes_{12};
    FontPtr emoji_;
    int packed_ = -1;  // whether the folder has packed pictures instead of the emoji font; -1 until asked
};

}  // namespace engine::sdl
