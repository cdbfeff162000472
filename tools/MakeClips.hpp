#pragma once
#include "engine/resource/Resources.hpp"

namespace tools {

/// Makes a WAV file under clips/ for every clip reference of every content/*.json in the data
/// folder: spoken lines with flite (voice slt), effects with sox from content/effects.json. A file
/// is named by a stable hash of what makes it (voice and text, or effect name and sox effects), so
/// an unchanged line is not made again; files no reference needs any more are removed. Writes
/// clips/manifest.json (reference -> file relative to the data folder) last, so a failed run
/// leaves no manifest that looks complete. Throws engine::ContentError naming the line whose
/// clip could not be made.
void MakeClips(const engine::Resources& data);

}  // namespace tools
