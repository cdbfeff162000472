/*
 * Decides whether an address may be opened and returns the form to open. A file address is
 * decoded, then the pages folder and the page are both resolved to real paths before they are
 * compared. Each refusal sets `why` and returns the empty string; success leaves `why` untouched.
 */
#include "engine/platform/OpenableAddress.hpp"

#include <filesystem>
#include <system_error>

#include "engine/platform/FileAddress.hpp"

namespace fs = std::filesystem;

namespace engine {

std::string OpenableAddress(const std::string& address, const std::string& pagesFolder, std::string& why) {
    if (address.starts_with("http://") || address.starts_with("https://")) return address;
    if (!address.starts_with("file:")) {
        why = "only http://, https:// and the game's own pages are opened";
        return {};
    }
    const auto path = PathOfFileAddress(address);
    if (!path) {
        why = "not a plain file:/// address";
        return {};
    }
    std::error_code error;
    // An empty `pagesFolder` gives an empty path, which refuses every file address.
    const fs::path folder = pagesFolder.empty() ? fs::path() : fs::canonical(pagesFolder, error);
    if (folder.empty() || error) {
        why = "the game's pages are not there";
        return {};
    }
    const fs::path page = fs::canonical(*path, error);
    if (error) {
        why = "no such page";
        return {};
    }
    // A prefix of the text alone would let "help-other/" pass for "help/".
    const std::string inside = folder.string() + "/";
    if (!page.string().starts_with(inside)) {
        why = "not one of the game's pages";
        return {};
    }
    if (page.extension() != ".html" || !fs::is_regular_file(page, error)) {
        why = "not a page";
        return {};
    }
    // Built from the resolved path, so it names the file just checked.
    return FileAddress(page.string());
}

}  // namespace engine
