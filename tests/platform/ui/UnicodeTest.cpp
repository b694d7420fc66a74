/*
 * Checks how characters are sorted into letters or numbers and white space, how many UTF-16 units
 * a code point takes, and how white space is trimmed from UTF-8 text. The first and last tests
 * walk a table and name the row in a trace, so a failure tells which character or text broke. The
 * functions are called directly, without a world, and the tests share no state.
 */
#include "platform/ui/Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Unicode, CategoriesOfEveryScriptAndPlane) {
    struct Caso {
        const char* nombre;
        char32_t c;
        bool letraONumero;
        bool espacio;
    };
    // Both answers are checked on every row because a character can be neither: the emoji, the
    // combining accent and the zero width space are. Numbers go beyond decimal digits, so the
    // roman numeral and the vulgar half count too.
    const std::vector<Caso> casos{
        {"latin", U'a', true, false},          {"accented", U'\u00ED', true, false},
        {"cyrillic", U'\u0416', true, false},  {"han", U'\u4E2D', true, false},
        {"arabic", U'\u0639', true, false},    {"thai", U'\u0E01', true, false},
        {"digit", U'7', true, false},          {"arabic-indic digit", U'\u0663', true, false},
        {"roman numeral", U'\u2163', true, false}, {"vulgar half", U'\u00BD', true, false},
        {"astral letter", U'\U00020000', true, false}, {"astral digit", U'\U0001D7D9', true, false},
        {"emoji", U'\U0001F600', false, false}, {"exclamation", U'!', false, false},
        {"combining acute", U'\u0301', false, false},
        {"space", U' ', false, true},          {"tab", U'\t', false, true},
        {"line feed", U'\n', false, true},     {"vertical tab", U'\v', false, true},
        {"form feed", U'\f', false, true},     {"carriage return", U'\r', false, true},
        {"next line", U'\u0085', false, true}, {"no-break space", U'\u00A0', false, true},
        {"ideographic space", U'\u3000', false, true}, {"line separator", U'\u2028', false, true},
        {"paragraph separator", U'\u2029', false, true},
        {"zero width space", U'\u200B', false, false}, {"unit separator", U'\x1F', false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(engine::Unicode::isLetterOrNumber(c.c), c.letraONumero);
        EXPECT_EQ(engine::Unicode::isWhiteSpace(c.c), c.espacio);
    }
}

TEST(Unicode, Utf16UnitsSplitAtTheBasicPlane) {
    // U+FFFF is the last code point that fits in one unit. U+10000 is the first that needs a
    // surrogate pair.
    EXPECT_EQ(engine::Unicode::utf16Units(U'\uFFFF'), 1);
    EXPECT_EQ(engine::Unicode::utf16Units(U'\U00010000'), 2);
}

TEST(Unicode, TrimTakesEveryWhiteSpaceAtBothEndsAndNothingInside) {
    struct Caso {
        std::string texto, recortado;
    };
    // White space can take several bytes, three for the ideographic space, so trimming has to go
    // by whole characters and not by bytes.
    const std::vector<Caso> casos{
        {"  Ana  ", "Ana"},
        {"\u3000\t\u00A0Jos\u00E9 Luis\u2029\r\n", "Jos\u00E9 Luis"},
        {"\u0085", ""},
        {"", ""},
        {"\xFF x \xFF", "\xFF x \xFF"},  // a malformed byte is no space and stays
        {"\U00020000 ", "\U00020000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(std::string(engine::Unicode::trimWhiteSpace(c.texto)), c.recortado);
    }
}

}  // namespace
