#include "backend/sdl/ProcessLauncher.hpp"

#include <cstring>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine::sdl {

ProcessLauncher::~ProcessLauncher() {
    std::erase_if(running_, [](const Child& child) { return waitpid(child.pid, nullptr, WNOHANG) != 0; });
}

std::string ProcessLauncher::Start(const std::string& program, const std::vector<std::string>& arguments, Ended ended) {
    Poll();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failure = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failure != 0) return std::strerror(failure);
    running_.push_back({pid, std::move(ended)});
    return {};
}

void ProcessLauncher::Poll() {
    std::vector<std::pair<Ended, bool>> done;
    std::erase_if(running_, [&done](Child& child) {
        int status = 0;
        const pid_t reaped = waitpid(child.pid, &status, WNOHANG);
        if (reaped == 0) return false;
        // A child reaped elsewhere (-1) cannot say how it went: it counts as gone, not as failed.
        if (reaped == child.pid && child.ended)
            done.emplace_back(std::move(child.ended), WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return true;
    });
    // Called once the list is whole again: a callback may start another program.
    for (auto& [ended, succeeded] : done) ended(succeeded);
}

}  // namespace engine::sdl
