#include "state/ProfileFiles.hpp"

#include "engine/resource/StableHash.hpp"

namespace ProfileFiles {

namespace {

/// What a shortened name ends with: "~" and 16 hex digits of the whole name's hash.
constexpr std::size_t kHashMark = 17;

bool Plain(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == ' ' || byte == '-' || byte == '_' || byte == '.' || byte >= 0x80;
}

void Escape(unsigned char byte, std::string& out) {
    static const char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

/// The UTF-8 form of U+0080..U+009F, the second block of control characters.
bool C1Control(const std::string& name, std::size_t at) {
    return at + 1 < name.size() && static_cast<unsigned char>(name[at]) == 0xC2 &&
           static_cast<unsigned char>(name[at + 1]) >= 0x80 && static_cast<unsigned char>(name[at + 1]) <= 0x9F;
}

}  // namespace


/// Where `safe` may be cut at or before `at`: never inside a %XX escape or a UTF-8 character.
std::size_t CutBefore(const std::string& safe, std::size_t at) {
    if (at >= 1 && safe[at - 1] == '%') at -= 1;
    else if (at >= 2 && safe[at - 2] == '%') at -= 2;
    while (at > 0 && (static_cast<unsigned char>(safe[at]) & 0xC0) == 0x80) --at;
    return at;
}

std::string Escaped(const std::string& name) {
    std::string safe;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (C1Control(name, i)) {
            Escape(byte, safe);
            Escape(static_cast<unsigned char>(name[++i]), safe);
            continue;
        }
        const bool hidesOrIsOption = (i == 0 && (byte == '.' || byte == '-'));
        const bool climbs = byte == '.' && i > 0 && name[i - 1] == '.';
        if (Plain(byte) && !hidesOrIsOption && !climbs)
            safe += static_cast<char>(byte);
        else
            Escape(byte, safe);
    }
    return safe;
}

std::string SafeName(const std::string& name) {
    std::string safe = Escaped(name);
    if (safe.size() <= kLongestSafeName) return safe;
    // '~' is escaped everywhere else, so a shortened name is never the whole escape of another.
    return safe.substr(0, CutBefore(safe, kLongestSafeName - kHashMark)) + "~" + engine::StableHash(name);
}

std::string ScorePicture(const std::string& folder, const std::string& name) {
    return folder + "/" + SafeName(name) + "_save.png";
}

}  // namespace ProfileFiles
