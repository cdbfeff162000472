#pragma once
#include <string>
#include <vector>

/// The profile list kept under "Saves": segments separated by "|", a profile being the segment
/// "<name>#<flag>" (flag "S" = world mode, anything else the 2D games menu). New entries are appended
/// as "|" + name + "#" + flag; a deleted profile leaves its segment empty, separators kept. Segments
/// without "#" are ignored. A name counts as stored only when some segment's name part (before its
/// first "#") equals it exactly, so "aria" is not taken for "Maria".
namespace ProfileList {

struct Entry {
    int segment = 0;  ///< index of the segment in the list, from 0
    std::string name;
    std::string flag;
};

std::vector<Entry> Parse(const std::string& saves);
bool Contains(const std::string& saves, const std::string& name);
std::string Append(const std::string& saves, const std::string& name, const std::string& flag);
/// Empties the first segment whose name part equals `name`; `removed` receives that segment.
std::string Remove(const std::string& saves, const std::string& name, std::string* removed = nullptr);

}  // namespace ProfileList
