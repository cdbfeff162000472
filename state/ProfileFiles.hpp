#pragma once
#include <string>

/// Files a profile keeps in the player's folder, named after the profile. A stored name may hold any
/// bytes, so its file names hold it escaped: the result is never a path, never hidden, never read as
/// an option, and two different names never share a file.
namespace ProfileFiles {

/// `name` as part of a file name. '%' always becomes "%25"; path separators, other punctuation, control
/// characters (C0, DEL and UTF-8 encoded C1), a leading '.' or '-' and a '.' right after a '.' become
/// %XX (upper-case hex of each byte). Letters (UTF-8 included), digits, blanks, '-', '_' and '.' stay.
std::string SafeName(const std::string& name);

/// The score board's picture of profile `name` in `folder`: "<folder>/<SafeName(name)>_save.png".
std::string ScorePicture(const std::string& folder, const std::string& name);

}  // namespace ProfileFiles
