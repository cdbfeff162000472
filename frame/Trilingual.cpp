/*
 * Splits a text at its bars and returns one part.
 */
#include "frame/Trilingual.hpp"

#include <vector>

namespace Trilingual {

std::string Pick(const std::string& text, int idioma) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // For the last part bar is npos, and substr stops at the end of the text.
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (idioma < 0 || static_cast<std::size_t>(idioma) >= parts.size()) return parts.front();
    return parts[static_cast<std::size_t>(idioma)];
}

}  // namespace Trilingual
