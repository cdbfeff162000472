/*
 * Wraps utf8proc to compose text and to sort code points into letters, marks and controls by their
 * general category.
 */
#include "engine/ui/Unicode.hpp"

#include <cstdlib>
#include <memory>

#include <utf8proc.h>

namespace engine::Unicode {

namespace {
// Values outside the Unicode range and surrogates count as unassigned (CN), so they are controls
// to IsControl and neither letters nor marks.
utf8proc_category_t Category(char32_t code) {
    return utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(code))
               ? utf8proc_category(static_cast<utf8proc_int32_t>(code))
               : UTF8PROC_CATEGORY_CN;
}
}  // namespace

std::string Composed(const std::string& utf8) {
    utf8proc_uint8_t* mapped = nullptr;
    // The length is passed explicitly, so a zero byte does not end the text. "e" plus U+0301, 3
    // bytes, becomes U+00E9, 2 bytes.
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                     static_cast<utf8proc_ssize_t>(utf8.size()), &mapped,
                                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc allocates the result with malloc; taking ownership before the length check frees it
    // on each path.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
    if (length < 0) return utf8;
    return {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)};
}

bool IsLetter(char32_t code) {
    switch (Category(code)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO: return true;
    default: return false;
    }
}

bool IsCombiningMark(char32_t code) {
    const auto category = Category(code);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

bool IsControl(char32_t code) {
    const auto category = Category(code);
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF || category == UTF8PROC_CATEGORY_CN ||
           category == UTF8PROC_CATEGORY_CS;
}

}  // namespace engine::Unicode
