// UTF-8 by characters: which bytes start a character and what a malformed byte counts as.
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Utf8;

TEST(Utf8, DecodesWellFormedCharactersOfEveryLength) {
    EXPECT_EQ(Utf8::decode("a\xC3\xB1\xE8\x88\xB9\xF0\x9F\x9A\xA2"),
              (std::vector<char32_t>{U'a', U'\u00F1', U'\u8239', U'\U0001F6A2'}));
}

// Each malformed byte is one replacement character, and the text after it reads normally.
TEST(Utf8, MalformedBytesCountOneEachAndNeverSwallowWhatFollows) {
    const char32_t r = Utf8::kReplacement;
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> decoded;
    };
    const std::vector<Case> cases = {
        {"lead F8 (a five-byte form)", "\xF8\x88\x80\x80\x80" "a", {r, r, r, r, r, U'a'}},
        {"lead FC (a six-byte form)", "\xFC\x84\x80\x80\x80\x80" "a", {r, r, r, r, r, r, U'a'}},
        {"lead FE", "\xFE" "a", {r, U'a'}},
        {"lead FF", "\xFF\x80" "a", {r, r, U'a'}},
        {"lone continuation", "\x80" "a", {r, U'a'}},
        {"truncated three-byte", "\xE8\x88" "a", {r, r, U'a'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::decode(c.text), c.decoded);
        EXPECT_EQ(Utf8::length(c.text), c.decoded.size());
        std::string text = c.text;
        ASSERT_TRUE(Utf8::popBack(text));
        EXPECT_EQ(text, c.text.substr(0, c.text.size() - 1));  // the trailing 'a' alone
    }
}

}  // namespace
