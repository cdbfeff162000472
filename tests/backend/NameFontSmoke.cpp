#include <cstdio>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "screens/Main.hpp"

namespace {

std::string Hex(char32_t code) {
    char text[12];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(code));
    return text;
}

/// Every letter and accent the name field takes can be drawn by both text fonts, so no name shows a
/// missing-glyph box.
TEST(NameFontTest, EveryLetterTheNameFieldTakesIsInBothTextFonts) {
    ASSERT_EQ(TTF_Init(), 0);
    for (const char* file : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"}) {
        TTF_Font* font = TTF_OpenFont((std::string(QUELLMOOR_NOTO_FONTS) + "/" + file).c_str(), 40);
        ASSERT_NE(font, nullptr) << file;
        std::vector<char32_t> missing;
        int taken = 0;
        for (char32_t code = 0x21; code < 0x10000; ++code) {
            if (!Main::AceitaLetra(code, U'a')) continue;
            ++taken;
            if (!TTF_GlyphIsProvided32(font, code)) missing.push_back(code);
        }
        EXPECT_GT(taken, 1000) << file;  // Latin, Greek and Cyrillic at least
        std::string lacking;
        for (char32_t code : missing) lacking += " U+" + Hex(code);
        EXPECT_TRUE(missing.empty()) << file << " lacks" << lacking;
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
