#pragma once
#include <string>
#include <vector>

namespace tools {

/// Runs `argv[0]` (found on PATH) with exactly these arguments, never through a shell, so no text
/// in an argument can change the command. Waits for it and returns its exit status; throws
/// std::runtime_error when it cannot be started or is killed by a signal.
int RunProgram(const std::vector<std::string>& argv);

}  // namespace tools
