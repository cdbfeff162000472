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
    /// Noto Color Emoji at 109, its only strike (pictures of 136 × 128 pixels), or nullptr.
    TTF_Font* Emoji();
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

    TtfSession session_;
    std::string folder_;
    Log& log_;
    Face regular_{"NotoSans-Regular.ttf"};
    Face bold_{"NotoSans-Bold.ttf"};
    Face emojiFace_{"NotoColorEmoji.ttf"};
    LruCache<int, FontPtr> sizes_{12};
    FontPtr emoji_;
};

}  // namespace engine::sdl
