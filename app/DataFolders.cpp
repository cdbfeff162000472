/*
 * Picks the two folders the program works with by trying candidates in a fixed order. A folder
 * given by the caller is taken without looking for content in it, while a guessed resource folder
 * counts only if it holds content/score.json. The player's folder is also created here, and in
 * both searches an empty string means failure.
 */
#include "app/DataFolders.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace DataFolders {

namespace {
bool HoldsContent(const fs::path& folder) {
    std::error_code ignored;
    return fs::exists(folder / "content" / "score.json", ignored);
}
}  // namespace

std::string Resources(const std::string& chosen, const char* argv0) {
    if (!chosen.empty()) return chosen;
    std::error_code error;
    // On Linux this link names the running program's own file; where it cannot be read, argv0 is
    // resolved against the current folder.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error && argv0) program = fs::absolute(argv0, error);
    if (!program.empty()) {
        const fs::path installed = program.parent_path() / QUELLMOOR_DATA_FROM_BINDIR;
        if (HoldsContent(installed)) return installed.lexically_normal().string();
    }
    if (HoldsContent(QUELLMOOR_BUILD_DATA_DIR)) return QUELLMOOR_BUILD_DATA_DIR;
    return {};
}

std::string Player(const std::string& chosen, std::string& error) {
    fs::path folder = chosen;
    if (folder.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A variable that is set but empty counts as unset.
        if (xdg && *xdg) folder = fs::path(xdg) / "quellmoor";
        else if (home && *home) folder = fs::path(home) / ".local" / "share" / "quellmoor";
        else folder = fs::current_path() / "quellmoor-data";
    }
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure || !fs::is_directory(folder)) {
        error = "the folder " + folder.string() + " cannot be used for the save file (" + failure.message() + ")";
        return {};
    }
    return folder.string();
}

}  // namespace DataFolders
