/*
 * Classifies code points by their ICU general category and builds trimming on top of that.
 * Trimming walks the text with Utf8's prefix and decode and returns a view into the caller's
 * bytes, so the text must outlive the result.
 */
#include "platform/ui/Unicode.h"

#include <unicode/uchar.h>

#include "platform/ui/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kFirstAstral = 0x10000;
constexpr char32_t kNextLine = 0x0085;

// These are control characters to Unicode, not separators, so the category Z test below would miss
// them.
constexpr bool isControlWhiteSpace(char32_t c) { return (c >= U'\t' && c <= U'\r') || c == kNextLine; }

}  // namespace

bool Unicode::isLetterOrNumber(char32_t codePoint) {
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(codePoint));
    return (mask & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool Unicode::isWhiteSpace(char32_t codePoint) {
    if (isControlWhiteSpace(codePoint)) return true;
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_Z_MASK) != 0;
}

int Unicode::utf16Units(char32_t codePoint) { return codePoint >= kFirstAstral ? 2 : 1; }

std::string_view Unicode::trimWhiteSpace(std::string_view text) {
    // `begin` is set once and `end` moves past each non-space character, so inner spaces stay: for
    // "  a b " they end as 2 and 5. Text with nothing but white space leaves `begin` unset and
    // gives an empty view.
    std::size_t begin = std::string_view::npos, end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = Utf8::prefix(text.substr(at), 1);
        if (!isWhiteSpace(Utf8::decode(character).front())) {
            if (begin == std::string_view::npos) begin = at;
            end = at + character.size();
        }
        at += character.size();
    }
    return begin == std::string_view::npos ? std::string_view{} : text.substr(begin, end - begin);
}

}  // namespace engine
