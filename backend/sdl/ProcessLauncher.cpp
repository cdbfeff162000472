/*
 * Spawns programs and keeps their process ids until a later Reap collects them, so that finished
 * ones do not stay behind as zombies.
 */
#include "backend/sdl/ProcessLauncher.hpp"

#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine::sdl {

std::string ProcessLauncher::Start(const std::string& program, const std::vector<std::string>& arguments) {
    Reap();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The error number is the return value; errno is not consulted.
    const int failure = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failure != 0) return std::strerror(failure);
    running_.push_back(pid);
    return {};
}

void ProcessLauncher::Reap() {
    // Zero means still running; collected or unknown ids are dropped.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine::sdl
