/*
 * Picks the clip cache's folder from the environment and makes names for files that are still
 * being written.
 */
#include "tools/ClipCache.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace tools {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, so both cases fall through to the next choice.
    return value ? value : "";
}

}  // namespace

std::string ClipCacheFolder() {
    if (const auto named = Variable(kClipCacheVariable); !named.empty()) return named;
    if (const auto cache = Variable("XDG_CACHE_HOME"); !cache.empty()) return cache + "/quellmoor/clips";
    if (const auto home = Variable("HOME"); !home.empty()) return home + "/.cache/quellmoor/clips";
    throw std::runtime_error(std::string("no folder for the clip cache: set ") + kClipCacheVariable);
}

std::string PartialName(const std::string& folder, const std::string& file) {
    // The counter separates calls within one process, the process id separates processes.
    static std::atomic<unsigned> next{0};
    return folder + "/" + file + ".part-" + std::to_string(getpid()) + "-" + std::to_string(next++);
}

}  // namespace tools
