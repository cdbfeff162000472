/*
 * Edits a field's UTF-8 text by code points and shows it through a label. Type and Backspace
 * decode the text, change it and encode it again, so they never split a multi-byte character. Step
 * then copies the result to the label and shows the placeholder only while the text is empty.
 */
#include "engine/ui/TextInput.hpp"

#include "engine/ui/Unicode.hpp"

namespace engine {

std::u32string DecodeUtf8(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A byte that cannot start a sequence, or a sequence running past the end, yields one
        // replacement character and skips one byte, so the loop always advances.
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The shift leaves just the lead's payload bits: for 0xC3 0xA9 the mask is 0x1F, giving 3,
        // then 3 * 64 + 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad continuation byte only the lead is skipped, so a valid character right
        // behind it is still decoded.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t code : text) {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

void TextInput::Type(const std::string& utf8) {
    std::u32string typed = DecodeUtf8(text);
    // The filter sees the last character accepted so far, or 0 at the start, so its answer can
    // depend on what precedes.
    for (char32_t code : DecodeUtf8(utf8))
        if (!accepts || accepts(code, typed.empty() ? 0 : typed.back())) typed.push_back(code);
    // Old and new text are composed together, so a typed mark can join a character from an earlier
    // call. The limit comes afterwards and counts composed code points; 0 means no limit.
    std::u32string composed = DecodeUtf8(Unicode::Composed(EncodeUtf8(typed)));
    if (maxLength != 0 && composed.size() > maxLength) composed.resize(maxLength);
    text = EncodeUtf8(composed);
}

void TextInput::Backspace() {
    std::u32string current = DecodeUtf8(text);
    if (current.empty()) return;
    current.pop_back();
    text = EncodeUtf8(current);
}

std::size_t TextInput::Length() const { return DecodeUtf8(text).size(); }

void TextInput::Step(float) {
    if (textLabel) textLabel->text = text;
    if (placeholder) placeholder->enabled = text.empty();
}

}  // namespace engine
