/*
 * Uploads a surface as a linearly filtered texture; the surface remains the caller's to free.
 */
#include "backend/sdl/SdlHandles.hpp"

namespace engine::sdl {

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture{SDL_CreateTextureFromSurface(renderer, surface)};
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine::sdl
