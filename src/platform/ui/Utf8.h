#pragma once
// UTF-8 text by characters (code points): what an input field's limit counts and what the
// backend's font choice walks. Malformed bytes count as one character each (U+FFFD).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static std::vector<char32_t> decode(std::string_view text);
    // The same appended to `codePoints`, into the room it already has.
    static void decode(std::string_view text, std::vector<char32_t>& codePoints);
    static void append(std::string& text, char32_t codePoint);
    static std::size_t length(std::string_view text);
    // The first `characters` characters of `text`.
    static std::string_view prefix(std::string_view text, std::size_t characters);
    // Removes the last character; false when there was none.
    static bool popBack(std::string& text);
    // The characters in reverse order, each kept whole (a malformed byte moves as one), so the
    // result is as valid as the text was. Arabic texts are stored this way for display.
    static std::string reverse(std::string_view text);
    // Appends `characters` reversed the same way to `text` (which it must not overlap), so a
    // label's text can take it into the room it already has.
    static void appendReversed(std::string& text, std::string_view characters);

private:
    // Length in bytes of the character starting at `text[at]` (1 for a malformed byte), and its value.
    static std::size_t next(std::string_view text, std::size_t at, char32_t& codePoint);
};

}  // namespace engine
