#pragma once
#include <string>

/// A text kept in the three interface languages as one string, "English|Português|Español".
namespace Trilingual {

/// Element `idioma` (0 English, 1 Portuguese, 2 Spanish) of `text` split on "|"; the English text
/// when that element does not exist.
std::string Pick(const std::string& text, int idioma);

}  // namespace Trilingual
