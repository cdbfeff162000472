/*
 * Joins relative paths to the root folder and opens the result as a binary stream, to test or read
 * a file.
 */
#include "engine/resource/Resources.hpp"

#include <fstream>
#include <sstream>

namespace engine {

std::string Resources::Path(const std::string& relative) const {
    // An empty root leaves the path as given; the roots "data" and "data/" both give
    // "data/a.json".
    if (root_.empty()) return relative;
    return root_.back() == '/' ? root_ + relative : root_ + "/" + relative;
}

bool Resources::Exists(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return in.good();
}

std::optional<std::string> Resources::ReadText(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
