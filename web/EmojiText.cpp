/*
 * Walks UTF-8 text one code point at a time and cuts it into graphemes with utf8proc's break
 * rules. A grapheme is judged only when the next break closes it, so its bytes, code points and
 * emoji flag are carried from turn to turn. A second function loads a file's raw bytes, the input
 * for such a walk.
 */
#include "web/EmojiText.hpp"

#include <utf8proc.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace web {

namespace {

bool IsEmojiPoint(utf8proc_int32_t code) {
    const auto* property = utf8proc_get_property(code);
    return property->boundclass == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC ||
           property->boundclass == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR;
}

}  // namespace

void CollectEmoji(const std::string& text, std::set<std::string>& found, std::set<char32_t>* letters) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    std::string grapheme;
    std::vector<char32_t> codes;  // of the grapheme
    bool emoji = false;
    utf8proc_int32_t previous = -1;
    utf8proc_int32_t state = 0;
    // The bound includes the end of the text: one extra turn with code -1 forces a break, which
    // files the last grapheme before the loop stops.
    for (std::size_t at = 0; at <= text.size();) {
        utf8proc_int32_t code = -1;
        utf8proc_ssize_t length = 0;
        if (at < text.size()) {
            length = utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &code);
            if (length <= 0) {  // not UTF-8 here: skip the byte
                code = -1;
                length = 1;
            }
        }
        // A negative code on either side is a break, so a skipped byte never joins its neighbours
        // into one grapheme.
        const bool breaks = previous < 0 || code < 0 || utf8proc_grapheme_break_stateful(previous, code, &state);
        if (breaks) {
            if (emoji) found.insert(grapheme);
            if (!emoji && letters)
                for (const char32_t letter : codes)
                    if (letter >= 0xa0) letters->insert(letter);
            grapheme.clear();
            codes.clear();
            emoji = false;
        }
        if (at == text.size()) break;
        if (code >= 0) {
            grapheme.append(text, at, static_cast<std::size_t>(length));
            codes.push_back(static_cast<char32_t>(code));
            // The flag may rise late in a grapheme: in the keycap 5, U+FE0F, U+20E3 only the last
            // code raises it, yet the whole sequence is collected.
            emoji = emoji || (code > 0x7f && IsEmojiPoint(code)) || code == 0x20e3;
        }
        previous = code;
        at += static_cast<std::size_t>(length);
    }
}

bool ReadWhole(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    // An empty file counts as read and gives an empty text.
    return !in.bad();
}

}  // namespace web
