/*
 * Starts a program directly from an argument list, waits for that one child and turns its end into
 * an exit status or an exception.
 */
#include "tools/RunProgram.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace tools {

int RunProgram(const std::vector<std::string>& argv) {
    // These pointers borrow from argv, which must hold at least the program name; the null entry
    // ends the list.
    std::vector<char*> arguments;
    for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t child = 0;
    const int failed = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (failed != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));

    int status = 0;
    // A signal can interrupt the wait, so EINTR retries.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("lost " + argv[0] + ": " + std::strerror(errno));
    if (!WIFEXITED(status))
        throw std::runtime_error(argv[0] + " was killed by signal " + std::to_string(WTERMSIG(status)));
    return WEXITSTATUS(status);
}

}  // namespace tools
