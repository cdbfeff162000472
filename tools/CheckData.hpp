#pragma once
#include "engine/resource/Resources.hpp"

namespace tools {

/// Checks the data folder as the game will read it: every required content file is present,
/// every content/*.json passes its rules (the table of content/rules/ShippedRules), and every clip it names
/// has a readable WAV file in the clip manifest. Prints one line per problem (file, record, field)
/// and returns false when there was any.
bool CheckData(const engine::Resources& data);

}  // namespace tools
