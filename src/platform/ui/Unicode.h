#pragma once
// Unicode character categories for text the player types (the name field): which code points
// are letters, numbers or white space, how many UTF-16 units each takes, and trimming.

#include <string>
#include <string_view>

namespace engine {

class Unicode {
public:
    // General category L (Lu, Ll, Lt, Lm, Lo) or N (Nd, Nl, No).
    static bool isLetterOrNumber(char32_t codePoint);
    // Tab, LF, VT, FF, CR, U+0085 and every separator (category Z: spaces, line and paragraph
    // separators): the white space of regular expressions and of trimming alike.
    static bool isWhiteSpace(char32_t codePoint);
    // 1 in the basic plane, 2 (a surrogate pair) above it.
    static int utf16Units(char32_t codePoint);
    // The text without the white space at both ends; malformed bytes are kept as they are.
    static std::string_view trimWhiteSpace(std::string_view text);
};

}  // namespace engine
