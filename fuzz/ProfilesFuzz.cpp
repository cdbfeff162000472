// Reads the bytes as the stored profile list and names a score board picture after each profile (and
// after the bytes themselves), trapping when a rule of ProfileList or ProfileFiles does not hold.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/ProfileFiles.hpp"
#include "state/ProfileList.hpp"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

/// Undoes the escape of a name that was not shortened.
std::string Unescape(const std::string& safe) {
    std::string name;
    for (std::size_t i = 0; i < safe.size(); ++i) {
        if (safe[i] != '%') {
            name += safe[i];
            continue;
        }
        Require(i + 2 < safe.size() && std::isxdigit(static_cast<unsigned char>(safe[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(safe[i + 2])));
        name += static_cast<char>(std::stoi(safe.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return name;
}

/// A file name that is never a path, hidden or an option, fits with its suffixes, and keeps the name.
void CheckFileName(const std::string& name) {
    const std::string safe = ProfileFiles::SafeName(name);
    Require(safe.size() <= ProfileFiles::kLongestSafeName);
    Require(safe.find('/') == std::string::npos && safe.find("..") == std::string::npos);
    Require(safe.empty() || (safe[0] != '.' && safe[0] != '-'));
    for (const char c : safe) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    if (safe.find('~') == std::string::npos) Require(Unescape(safe) == name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string saves(reinterpret_cast<const char*>(data), size);
    CheckFileName(saves);
    const auto entries = ProfileList::Parse(saves);
    for (const auto& entry : entries) {
        CheckFileName(entry.name);
        Require(ProfileList::Contains(saves, entry.name));
        Require(ProfileList::Parse(ProfileList::Remove(saves, entry.name)).size() == entries.size() - 1);
        const std::string added = ProfileList::Append(saves, entry.name, "N");
        Require(ProfileList::Parse(added).size() == entries.size() + 1);
    }
    return 0;
}
