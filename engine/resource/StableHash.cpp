/*
 * Folds the bytes of a text one by one into a wrapping 64-bit number and prints it zero-padded, 16
 * characters long.
 */
#include "engine/resource/StableHash.hpp"

#include <cstdint>
#include <cstdio>

namespace engine {

std::string StableHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

}  // namespace engine
