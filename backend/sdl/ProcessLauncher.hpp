#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine::sdl {

/// Starts desktop helper programs (xdg-open) without a shell and without waiting for them: each
/// program gets its arguments as they are, and finished programs are reaped, never waited for, on the
/// next start and when the launcher goes.
class ProcessLauncher {
public:
    ProcessLauncher() = default;
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;
    ~ProcessLauncher() { Reap(); }

    /// Starts `program` (looked up on PATH) with `arguments`; empty on success, else what went wrong.
    std::string Start(const std::string& program, const std::vector<std::string>& arguments);

private:
    void Reap();

    std::vector<pid_t> running_;
};

}  // namespace engine::sdl
