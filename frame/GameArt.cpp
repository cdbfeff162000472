#include "frame/GameArt.hpp"

#include <array>

namespace GameArt {

std::string Emoji(int number) {
    static const std::array<const char*, 16> kArt{"🔤", "🎈", "🧩", "🎱", "🐠", "👫", "🎭", "🔍",
                                                  "🦜", "💬", "🐒", "🐦", "🧟", "📦", "🎤", "📺"};
    if (number < 1 || number > static_cast<int>(kArt.size())) return "⭐";
    return kArt[static_cast<std::size_t>(number - 1)];
}

}  // namespace GameArt
