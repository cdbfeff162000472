#pragma once
#include <map>
#include <string>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/resource/Resources.hpp"

namespace engine {

/// The clips made at build time, by reference: "fx:click" for an effect, or the spoken line's own
/// text ("Well done!"). Read from clips/manifest.json (reference -> file relative to the data
/// folder). The log must outlive the library. Problems never throw: each is one log line and an
/// empty (or silent) clip, so the game plays on.
class ClipLibrary {
public:
    /// A missing or damaged manifest logs one line and gives an empty library.
    static ClipLibrary Load(const Resources& resources, Log& log);

    bool Contains(const std::string& reference) const { return files_.count(reference) != 0; }
    /// The clip with id = `reference`, its full file path and its length from the WAV header (read
    /// once). An unknown reference logs a line naming it and gives an empty clip; a missing or
    /// damaged file logs a line and gives the clip with length 0.
    SoundClip Get(const std::string& reference) const;

private:
    ClipLibrary(Resources resources, Log& log) : resources_(std::move(resources)), log_(&log) {}

    Resources resources_;
    Log* log_;
    std::map<std::string, std::string> files_;
    mutable std::map<std::string, double> lengths_;
};

}  // namespace engine
