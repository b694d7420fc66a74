// UTF-8 decoding and encoding.
#include "platform/ui/Utf8.h"

namespace engine {

// Needs `at` inside the text. The lead byte's high bits give the length and its low bits the first
// part of the value; each continuation byte adds six bits. E2 82 AC starts with 2, becomes 0x82
// and ends as 0x20AC, three bytes long.
std::size_t Utf8::next(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    }
    // A stray continuation byte, a lead of 0xF8 or more, or a sequence cut off by the end of the
    // text counts as one bad byte. Returning 1, not 0, keeps the callers' loops moving.
    if (length == 0 || at + length > text.size()) {
        codePoint = kReplacement;
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Just the lead byte is given up; the bytes after it are read again as characters of
            // their own.
            codePoint = kReplacement;
            return 1;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    codePoint = value;
    return length;
}

std::vector<char32_t> Utf8::decode(std::string_view text) {
    std::vector<char32_t> codePoints;
    decode(text, codePoints);
    return codePoints;
}

void Utf8::decode(std::string_view text, std::vector<char32_t>& codePoints) {
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < text.size();) {
        at += next(text, at, codePoint);
        codePoints.push_back(codePoint);
    }
}

// The reverse of next(): the value's size picks one to four bytes, so 0x20AC becomes E2 82 AC.
void Utf8::append(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t Utf8::length(std::string_view text) {
    std::size_t count = 0;
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < text.size(); at += next(text, at, codePoint)) ++count;
    return count;
}

// Stops at the end of the text when it holds fewer characters than asked for. The result is a view
// into `text`, not a copy.
std::string_view Utf8::prefix(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    char32_t codePoint = 0;
    for (std::size_t count = 0; at < text.size() && count < characters; ++count) at += next(text, at, codePoint);
    return text.substr(0, at);
}

bool Utf8::popBack(std::string& text) {
    if (text.empty()) return false;
    std::size_t start = text.size() - 1;
    // Step back over continuation bytes to the lead byte, then keep the cut only if it decodes whole.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4) --start;
    char32_t codePoint = 0;
    // For "a" followed by E2 82 AC, `start` goes from 3 back to 1 and next() confirms 3 bytes, so
    // the whole character goes. For "a" followed by a lone 82, `start` reaches 0 but next() gives
    // 1 instead of 2, so just the last byte is cut.
    if (next(text, start, codePoint) != text.size() - start) start = text.size() - 1;
    text.erase(start);
    return true;
}

std::string Utf8::reverse(std::string_view text) {
    std::string reversed;
    appendReversed(reversed, text);
    return reversed;
}

void Utf8::appendReversed(std::string& text, std::string_view characters) {
    const std::size_t start = text.size();
    text.resize(start + characters.size());
    std::size_t end = text.size();
    char32_t ignored = 0;
    for (std::size_t at = 0; at < characters.size();) {
        const std::size_t bytes = next(characters, at, ignored);
        end -= bytes;
        characters.copy(text.data() + end, bytes, at);
        at += bytes;
    }
}

}  // namespace engine
