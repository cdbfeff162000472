#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace tools {

/// What Debian's pocketsphinx (US English model) hears in each WAV file of `clips`, in their order:
/// the words as it writes them. What it heard of a clip is kept in `cache`/heard/, under a hash of the
/// clip's bytes and the recogniser's settings, so a clip is heard once per machine; `heardNow` says
/// how many were heard in this run. Each clip is heard on its own (its own cepstral mean), so what is
/// heard of it never depends on the other clips. Throws std::runtime_error when pocketsphinx or sox is
/// missing or fails.
std::vector<std::string> Hear(const std::vector<std::string>& clips, const std::string& cache, std::size_t& heardNow);

}  // namespace tools
