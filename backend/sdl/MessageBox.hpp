#pragma once
#include <string>

namespace engine::sdl {

/// Shows `text` in a simple message box with an OK button and waits for it, for a message that must
/// reach a player who sees no terminal. Needs no window or SDL_Init; does nothing where no display can
/// show a box.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
