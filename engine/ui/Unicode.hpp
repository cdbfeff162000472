#pragma once
#include <string>

namespace engine::Unicode {

/// `utf8` in composed form (NFC): a letter followed by a combining accent becomes the one character
/// Unicode has for both, so that texts typed either way compare and count alike. Text that is not valid
/// UTF-8 is returned as it is.
std::string Composed(const std::string& utf8);
/// A letter of any script (general category L).
bool IsLetter(char32_t code);
/// A combining mark (general category M): an accent that belongs to the character before it.
bool IsCombiningMark(char32_t code);
/// A control or format character (general categories Cc and Cf), or a code point that is no character.
bool IsControl(char32_t code);

}  // namespace engine::Unicode
