#pragma once
#include <string>

namespace engine {

/// A playable sound: its id in the clip manifest, the file it was read from and its length in
/// seconds, read from the file itself. An empty id is "no clip".
struct SoundClip {
    std::string id;
    std::string file;
    double length = 0;
    bool Empty() const { return id.empty(); }
    bool operator==(const SoundClip&) const = default;
};

}  // namespace engine
