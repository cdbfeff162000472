#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"

namespace engine {

/// Keeps copies of one clip from piling up in the mix, where they would only add loudness until the
/// mix clips (fourteen cards turning together each play the same flip). A start of a clip joins the
/// newest copy of it still sounding when that copy started less than `mergeWindow` seconds before
/// (copies so close are heard as one, louder) or when `maxCopies` copies of it still sound. Times are
/// seconds on the sound device's clock; clips are told apart by name.
class CopyLimiter {
public:
    struct Limits {
        double mergeWindow = 0.04;
        std::size_t maxCopies = 3;
    };
    /// Whether a play this limiter was told of still sounds.
    using Sounding = std::function<bool(PlayHandle)>;

    explicit CopyLimiter(Limits limits) : limits_(limits) {}

    /// The copy that a start of `clip` at `now` joins, or no play when it starts a copy of its own
    /// (the caller then starts it and calls `Started`).
    PlayHandle Joins(const std::string& clip, double now, const Sounding& sounding);
    void Started(const std::string& clip, PlayHandle play, double now);

private:
    struct Copy {
        PlayHandle play;
        double startedAt = 0;
    };
    Limits limits_;
    /// Oldest first.
    std::map<std::string, std::vector<Copy>> copies_;
};

}  // namespace engine
