#include "backend/sdl/FontLibrary.hpp"

#include <algorithm>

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
    const int key = size * 2 + (bold ? 1 : 0);
    if (FontPtr* found = sizes_.Find(key)) return found->get();
    FontPtr font{Open(bold ? bold_ : regular_, size)};
    if (!font) return nullptr;
    return sizes_.Insert(key, std::move(font), 1).get();
}

TTF_Font* FontLibrary::Emoji() {
    if (!emoji_) emoji_.reset(Open(emojiFace_, kEmojiStrike));
    return emoji_.get();
}

}  // namespace engine::sdl
