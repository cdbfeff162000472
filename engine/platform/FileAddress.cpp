/*
 * Turns a path into a file address and back, byte by byte, so UTF-8 names need no decoding.
 * PathOfFileAddress stops with nothing at the first byte or escape it cannot accept. It leaves
 * ".." and symbolic links in the path for the caller to resolve.
 */
#include "engine/platform/FileAddress.hpp"

#include <cctype>

namespace engine {

namespace {

constexpr const char* kScheme = "file://";

// Takes an unsigned char because std::isalnum is undefined for negative values other than EOF.
bool Plain(unsigned char c) { return std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FileAddress(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string address = kScheme;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (Plain(byte)) {
            address += c;
        } else {
            // The high half comes first: a blank, byte 0x20, becomes "%20".
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

std::optional<std::string> PathOfFileAddress(const std::string& address) {
    // Only an empty host: "file:///path". "file://host/path" would name another machine's file.
    if (!address.starts_with(std::string(kScheme) + "/")) return std::nullopt;
    std::string path;
    for (std::size_t i = std::char_traits<char>::length(kScheme); i < address.size(); ++i) {
        const char c = address[i];
        if (c == '?' || c == '#' || c == '\0') return std::nullopt;
        if (c != '%') {
            path += c;
            continue;
        }
        // Both digits must be present: an address ending in "%4" is refused.
        if (i + 2 >= address.size()) return std::nullopt;
        const int high = HexValue(address[i + 1]);
        const int low = HexValue(address[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

}  // namespace engine
