#include "state/ProfileFiles.hpp"

namespace ProfileFiles {

namespace {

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

std::string SafeName(const std::string& name) {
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

std::string ScorePicture(const std::string& folder, const std::string& name) {
    return folder + "/" + SafeName(name) + "_save.png";
}

}  // namespace ProfileFiles
