#pragma once
#include <cstddef>
#include <string>

/// Files a profile keeps in the player's folder, named after the profile. A stored name may hold any
/// bytes, so its file names hold it escaped: the result is never a path, never hidden, never read as
/// an option, and two different names never share a file.
namespace ProfileFiles {

/// The longest SafeName, leaving room within a file name's 255 bytes for "_save.png.part".
inline constexpr std::size_t kLongestSafeName = 200;

/// `name` as part of a file name. '%' always becomes "%25"; path separators, other punctuation, control
/// characters (C0, DEL and UTF-8 encoded C1), a leading '.' or '-' and a '.' right after a '.' become
/// %XX (upper-case hex of each byte). Letters (UTF-8 included), digits, blanks, '-', '_' and '.' stay.
/// An escape longer than kLongestSafeName keeps its start, cut between whole escapes and characters,
/// followed by "~" and 16 hex digits of a hash of the whole name, so long names that share a start
/// still get different files (barring a 64-bit hash collision).
std::string SafeName(const std::string& name);

/// The score board's picture of profile `name` in `folder`: "<folder>/<SafeName(name)>_save.png".
std::string ScorePicture(const std::string& folder, const std::string& name);

}  // namespace ProfileFiles
