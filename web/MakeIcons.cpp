// quellmoor_web_icons SVG OUTPUT_FOLDER SIZE...
// Draws the game's icon (an SVG picture) as OUTPUT_FOLDER/quellmoor-<size>.png for each size: the
// pictures the page's manifest names for a home screen. Fails when the picture cannot be read or written.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: quellmoor_web_icons SVG OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    std::error_code failure;
    std::filesystem::create_directories(argv[2], failure);
    for (int i = 3; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
        if (file) SDL_RWclose(file);
        const std::string out = std::string(argv[2]) + "/quellmoor-" + argv[i] + ".png";
        if (!picture || picture->w != size || IMG_SavePNG(picture, out.c_str()) != 0) {
            std::fprintf(stderr, "quellmoor_web_icons: cannot draw %s as %s (%s)\n", argv[1], out.c_str(), IMG_GetError());
            if (picture) SDL_FreeSurface(picture);
            return 1;
        }
        SDL_FreeSurface(picture);
    }
    return 0;
}
