/*
 * Turns the command line into options, answers help and version requests itself, and otherwise
 * starts the application.
 */
#include <cstdio>

#include "app/App.hpp"
#include "app/Options.hpp"

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "quellmoor: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("quellmoor %s\n", QUELLMOOR_VERSION);
        return 0;
    }
    // With argc 0 there is no program name, so null is passed.
    return RunApp(*options, argc > 0 ? argv[0] : nullptr);
}
