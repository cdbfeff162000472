#pragma once
#include <cstddef>
#include <string>

#include "engine/resource/Resources.hpp"

namespace tools {

/// What a run of MakeClips did.
struct ClipsMade {
    /// Clips in the manifest.
    std::size_t clips = 0;
    /// Clips the voices or sox made in this run; the others came from the cache or were in place.
    std::size_t made = 0;
};

/// Puts a WAV file under clips/ for every clip reference of every content/*.json in the data folder:
/// spoken lines by their voice (tools/Voices.hpp), effects by sox from content/effects.json. A clip is
/// made once into `cache`, a folder shared by every data folder of the machine, under a stable hash of
/// what makes it (voice, settings and text, or effect name and sox effects), and linked or copied from
/// there, so an unchanged line is never made again. Files no reference needs any more are removed
/// from the data folder. Writes clips/manifest.json (reference -> file relative to the data folder)
/// last, so a failed run leaves no manifest that looks complete. Throws engine::ContentError naming
/// the line whose clip could not be made.
ClipsMade MakeClips(const engine::Resources& data, const std::string& cache);

}  // namespace tools
