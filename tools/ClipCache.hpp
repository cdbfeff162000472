#pragma once
#include <string>

namespace tools {

/// The environment variable that names the clip cache's folder.
inline constexpr const char* kClipCacheVariable = "QUELLMOOR_CLIP_CACHE";

/// The folder of clips that every build folder of this machine shares, so that each clip is made once
/// per machine: $QUELLMOOR_CLIP_CACHE, else $XDG_CACHE_HOME/quellmoor/clips, else
/// ~/.cache/quellmoor/clips. Throws std::runtime_error when none of these can be told.
std::string ClipCacheFolder();

/// A name for a file being written in `folder` that no other process or thread writing there uses.
std::string PartialName(const std::string& folder, const std::string& file);

}  // namespace tools
