/*
 * Decides whether a clip's new start shares a sounding play, pruning finished copies in Joins
 * before judging the ones that Started recorded.
 */
#include "engine/audio/CopyLimiter.hpp"

#include <algorithm>

namespace engine {

PlayHandle CopyLimiter::Joins(const std::string& clip, double now, const Sounding& sounding) {
    const auto found = copies_.find(clip);
    if (found == copies_.end()) return {};
    auto& copies = found->second;
    copies.erase(std::remove_if(copies.begin(), copies.end(), [&](const Copy& copy) { return !sounding(copy.play); }),
                 copies.end());
    if (copies.empty()) {
        copies_.erase(found);
        return {};
    }
    const Copy& newest = copies.back();
    // By default a start 0.03 seconds after the newest copy joins it; at 0.05 only three sounding
    // copies force that.
    if (now - newest.startedAt < limits_.mergeWindow || copies.size() >= limits_.maxCopies) return newest.play;
    return {};
}

void CopyLimiter::Started(const std::string& clip, PlayHandle play, double now) {
    copies_[clip].push_back({play, now});
}

}  // namespace engine
