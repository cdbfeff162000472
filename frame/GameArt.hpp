#pragma once
#include <string>

/// The picture and short name that stand for each mini-game on its menu tile and title screen.
namespace GameArt {

/// Emoji of game `number` (1..16); a star for any other number.
std::string Emoji(int number);
/// The short name of game `number` under its menu tile, in interface language `idioma` (0 English,
/// 1 Portuguese, 2 Spanish); empty for any other number.
std::string ShortName(int number, int idioma);

}  // namespace GameArt
