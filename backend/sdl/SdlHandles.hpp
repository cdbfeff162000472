#pragma once
#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

/// Owning handles for SDL objects: each is released with its own SDL call when the handle goes.
struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

/// A texture of `surface` for `renderer`, smoothed when drawn scaled or rotated; empty on failure.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine::sdl
