#pragma once
// What the browser's data tools read in the game's sources and content files.
#include <set>
#include <string>

namespace web {

/// Adds to `found` each grapheme of `text` that holds an emoji code point (each with a pictographic code
/// point or a regional indicator; ASCII ones excepted: '#' and digits count only inside a keycap sequence,
/// which holds U+20E3 too). Bytes that are not UTF-8 are skipped. `letters`, when given, gets every code
/// point from U+00A0 up of the other graphemes: what the text fonts must draw.
void CollectEmoji(const std::string& text, std::set<std::string>& found, std::set<char32_t>* letters = nullptr);

/// The whole file, or nothing when it cannot be read.
bool ReadWhole(const std::string& path, std::string& text);

}  // namespace web
