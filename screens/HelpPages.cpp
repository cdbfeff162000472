/*
 * Turns a help page's name and a language number into a file address.
 */
#include "screens/HelpPages.hpp"

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/platform/FileAddress.hpp"

namespace HelpPages {

std::string Address(const engine::Resources& resources, const std::string& page, int idioma) {
    static const std::array<const char*, 3> kLanguages{"en", "pt", "es"};
    // A number outside 0 to 2 falls back to English, which also keeps the index in range.
    const char* language = idioma >= 0 && idioma < 3 ? kLanguages[static_cast<std::size_t>(idioma)] : kLanguages[0];
    const std::string relative = std::string(kFolder) + "/" + language + "/" + page;
    // Passing an error_code keeps a failed path lookup from throwing a filesystem_error.
    std::error_code ignored;
    const std::filesystem::path path = std::filesystem::absolute(resources.Path(relative), ignored);
    return engine::FileAddress(path.lexically_normal().string());
}

}  // namespace HelpPages
