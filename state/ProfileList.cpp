/*
 * Reads and edits the profile list as one string. Each function except Append first splits it with
 * Segments, and IsEntry then tells profiles from empty or foreign segments. Nothing here touches
 * the store: Append and Remove return the new list, which the caller has to save.
 */
#include "state/ProfileList.hpp"

namespace ProfileList {

namespace {
std::vector<std::string> Segments(const std::string& saves) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = saves.find('|', start);
        // For the last segment `bar` is npos, and substr cuts the huge count down to the rest of
        // the string.
        segments.push_back(saves.substr(start, bar - start));
        if (bar == std::string::npos) return segments;
        start = bar + 1;
    }
}

std::string NamePart(const std::string& segment) { return segment.substr(0, segment.find('#')); }
bool IsEntry(const std::string& segment) { return segment.find('#') != std::string::npos; }
}  // namespace

std::vector<Entry> Parse(const std::string& saves) {
    std::vector<Entry> entries;
    const auto segments = Segments(saves);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::string& segment = segments[i];
        if (!IsEntry(segment)) continue;
        const std::size_t hash = segment.find('#');
        const std::size_t end = segment.find('#', hash + 1);
        // The flag ends at a second "#" if there is one: "Ana#S#x" gives the flag "S".
        entries.push_back({static_cast<int>(i), segment.substr(0, hash), segment.substr(hash + 1, end - hash - 1)});
    }
    return entries;
}

bool Contains(const std::string& saves, const std::string& name) {
    for (const auto& segment : Segments(saves))
        if (IsEntry(segment) && NamePart(segment) == name) return true;
    return false;
}

std::string Append(const std::string& saves, const std::string& name, const std::string& flag) {
    return saves + "|" + name + "#" + flag;
}

// Clearing instead of erasing keeps the index of later segments: removing Ana from "|Ana#S|Bia#N"
// gives "||Bia#N", with Bia still at segment 2. An unknown name returns the list unchanged and
// leaves `removed` alone.
std::string Remove(const std::string& saves, const std::string& name, std::string* removed) {
    auto segments = Segments(saves);
    std::string result;
    bool done = false;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!done && IsEntry(segments[i]) && NamePart(segments[i]) == name) {
            if (removed) *removed = segments[i];
            segments[i].clear();
            done = true;
        }
        if (i > 0) result += '|';
        result += segments[i];
    }
    return result;
}

}  // namespace ProfileList
