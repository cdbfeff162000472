/*
 * Filters lines by level for stderr, then stores them all in a bounded queue that Contains
 * searches.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {

void Log::Write(Level level, const std::string& line) {
    if (!quiet_ && (level != Level::Debug || verbose_)) {
        const char* prefix = level == Level::Error     ? "error: "
                             : level == Level::Warning ? "warning: "
                             : level == Level::Debug   ? "debug: "
                                                       : "";
        std::fprintf(stderr, "quellmoor: %s%s\n", prefix, line.c_str());
    }
    // Trimming after the push means a capacity of 0 keeps nothing, not even this line.
    lines_.push_back(line);
    while (lines_.size() > capacity_) lines_.pop_front();
}

// Matches case-sensitively within one line; empty `text` matches once any line is kept.
bool Log::Contains(const std::string& text) const {
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
