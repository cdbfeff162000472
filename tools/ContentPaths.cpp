/*
 * Lists the JSON files directly inside the content folder and sorts them, as directory order is
 * unspecified.
 */
#include "tools/ContentPaths.hpp"

#include <algorithm>
#include <filesystem>

namespace tools {

std::vector<std::string> ContentPaths(const engine::Resources& data) {
    std::vector<std::string> paths;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path("content"), error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back("content/" + entry.path().filename().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace tools
