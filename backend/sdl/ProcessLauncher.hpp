#pragma once
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine::sdl {

/// Starts desktop helper programs (xdg-open) without a shell and without waiting for them: each
/// program gets its arguments as they are, and finished programs are reaped, never waited for, on the
/// next start, on Poll and when the launcher goes.
class ProcessLauncher {
public:
    /// Told, when a started program has ended, whether it exited with status 0.
    using Ended = std::function<void(bool succeeded)>;

    ProcessLauncher() = default;
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;
    /// Reaps what has ended, telling no one: the owner of the callbacks may be going too.
    ~ProcessLauncher();

    /// Starts `program` (looked up on PATH) with `arguments`; empty on success, else what went wrong.
    /// `ended`, when given, is called from a later Poll or Start once the program has ended.
    std::string Start(const std::string& program, const std::vector<std::string>& arguments, Ended ended = {});
    /// Reaps the programs that have ended and calls their `ended`.
    void Poll();
    /// Some started program has not been seen to end yet.
    bool Running() const { return !running_.empty(); }

private:
    struct Child {
        pid_t pid;
        Ended ended;
    };
    std::vector<Child> running_;
};

}  // namespace engine::sdl
