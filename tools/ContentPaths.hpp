#pragma once
#include <string>
#include <vector>

#include "engine/resource/Resources.hpp"

namespace tools {

/// Every content/*.json under the data folder, as paths relative to it ("content/score.json"),
/// sorted so that runs and messages come in the same order.
std::vector<std::string> ContentPaths(const engine::Resources& data);

}  // namespace tools
