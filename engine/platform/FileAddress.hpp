#pragma once
#include <optional>
#include <string>

namespace engine {

/// The `file:///` address of the absolute path `path`: every byte but letters, digits and "/-_.~"
/// written as %XX, so blanks, "#", "?" and "%" in a folder's name stay part of the path.
std::string FileAddress(const std::string& path);

/// The path that a `file:///` address names, its %XX escapes undone; nothing for another scheme, an
/// address with a host, a query or a fragment, a broken escape or an escaped NUL.
std::optional<std::string> PathOfFileAddress(const std::string& address);

}  // namespace engine
