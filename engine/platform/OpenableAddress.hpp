#pragma once
#include <string>

namespace engine {

/// What the game may hand to the system's browser, and in what form. An http:// or https:// address
/// goes as it is. A file:// address goes only when it names one of the game's own pages: followed
/// through every symbolic link and "..", it must be an existing regular file ending in ".html" inside
/// the real path of `pagesFolder`; it goes rewritten to name that real file. Anything else (another
/// scheme, a page outside the folder or missing, a file:// address with a host, a query or a
/// fragment) gives the empty string, and `why` says what was wrong.
std::string OpenableAddress(const std::string& address, const std::string& pagesFolder, std::string& why);

}  // namespace engine
