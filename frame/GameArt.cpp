/*
 * Looks up a mini-game's picture and short name by a number that counts from 1, with a fallback
 * for values outside the tables.
 */
#include "frame/GameArt.hpp"

#include <array>

namespace GameArt {

std::string Emoji(int number) {
    static const std::array<const char*, 16> kArt{"🔤", "🎈", "🧩", "🎱", "🐠", "👫", "🎭", "🔍",
                                                  "🦜", "💬", "🐒", "🐦", "🧟", "📦", "🎤", "📺"};
    // Numbers below 1 must be turned away before the cast, which would wrap a negative index to a
    // huge one. So 16 gives the last picture, while 0 and 17 give the star.
    if (number < 1 || number > static_cast<int>(kArt.size())) return "⭐";
    return kArt[static_cast<std::size_t>(number - 1)];
}

std::string ShortName(int number, int idioma) {
    static const std::array<std::array<const char*, 3>, 16> kNames{{
        {"Word order", "Palavras", "Palabras"},
        {"Balloons", "Balões", "Globos"},
        {"Memory", "Memória", "Memoria"},
        {"Pool", "Sinuca", "Billar"},
        {"Aquarium", "Aquário", "Acuario"},
        {"Friends", "Amigos", "Amigos"},
        {"Maze", "Labirinto", "Laberinto"},
        {"Odd one out", "O diferente", "El diferente"},
        {"Parrot", "Papagaio", "Loro"},
        {"Advice", "Conselhos", "Consejos"},
        {"Monkeys", "Macacos", "Monos"},
        {"Slingshot", "Estilingue", "Tirachinas"},
        {"Zombies", "Zumbis", "Zombis"},
        {"Photos", "Fotos", "Fotos"},
        {"Interview", "Entrevista", "Entrevista"},
        {"TVs", "TVs", "Teles"},
    }};
    if (number < 1 || number > static_cast<int>(kNames.size())) return {};
    // The columns are English, Portuguese and Spanish; another `idioma` falls back to English, so
    // number 2 with idioma 3 gives "Balloons".
    const std::size_t language = idioma >= 0 && idioma < 3 ? static_cast<std::size_t>(idioma) : 0;
    return kNames[static_cast<std::size_t>(number - 1)][language];
}

}  // namespace GameArt
