#pragma once
#include <string>

/// The picture that stands for each mini-game on its menu button and title screen.
namespace GameArt {

/// Emoji of game `number` (1..16); a star for any other number.
std::string Emoji(int number);

}  // namespace GameArt
