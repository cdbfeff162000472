/*
 * Shows an SDL error box without a parent window and ignores the call's result.
 */
#include "backend/sdl/MessageBox.hpp"

#include <SDL.h>

namespace engine::sdl {

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine::sdl
