#pragma once
#include <string>

#include "engine/resource/Resources.hpp"

/// The game's own help pages: plain HTML in the data folder's "help" folder, one copy of each page per
/// interface language ("help/en/", "help/pt/", "help/es/"), opened in the system's browser.
namespace HelpPages {

inline constexpr const char* kFolder = "help";
inline constexpr const char* kComoJogar = "how-to-play.html";
inline constexpr const char* kPais = "parents.html";
inline constexpr const char* kCreditos = "credits.html";

/// The file:// address of `page` (one of the names above) in language `idioma` (0 English,
/// 1 Portuguese, 2 Spanish; English for any other), from the absolute path of the data folder.
std::string Address(const engine::Resources& resources, const std::string& page, int idioma);

}  // namespace HelpPages
