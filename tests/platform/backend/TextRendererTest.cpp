// Texts drawn with more font sizes at once than the renderer keeps open, the words of a line in
// their reading order (right to left in Arabic), texts shrunk to fit their box, and the report of
// what a frame drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/TextRenderer.h"
#include "platform/ui/Utf8.h"

using namespace engine;

namespace {

constexpr int kSmallest = 12;  // points
constexpr int kSizes = 60;     // more sizes than fonts are kept open

// "a" in every size from kSmallest up, one line or one line each; the base size is none of them.
std::string manySizes(const char* between) {
    std::string text;
    for (int size = kSmallest; size < kSmallest + kSizes; ++size)
        text += "<size=" + std::to_string(size) + ">a</size>" + between;
    return text;
}

TEST(TextRenderer, ALabelWithMoreSizesThanOpenFontsIsMeasuredAndDrawnWhole) {
    TextRenderer text;
    std::string error;
    ASSERT_TRUE(text.open(error)) << error;
    struct Case {
        const char* name;
        const char* between;
        int minHeight;  // pixels
    };
    const Case cases[] = {
        {"one line", "", kSmallest + kSizes - 1},
        {"a line each", "\n", kSizes * kSmallest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRenderer::Request request;
        request.text = manySizes(c.between);
        request.richText = true;
        request.fontSize = 9.0f;
        const auto rendered = text.render(request);
        ASSERT_NE(rendered.image, nullptr);
        EXPECT_GE(rendered.image->height, c.minHeight);  // lines as tall as their largest letters
        int inked = 0;
        for (std::size_t i = 3; i < rendered.image->rgba.size(); i += 4) inked += rendered.image->rgba[i] > 128;
        EXPECT_GT(inked, kSizes * 20);  // every letter drawn, not just those whose font stayed open
    }
}

// The middle of the widest run of empty columns between inked ones (the space between two words),
// as a fraction of the picture's width.
float widestGap(const PixelImage& image) {
    const auto inked = [&](int x) {
        for (int y = 0; y < image.height; ++y)
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 64) return true;
        return false;
    };
    int bestStart = 0, bestLength = 0, start = -1;
    bool seenInk = false;
    for (int x = 0; x < image.width; ++x) {
        if (!inked(x)) {
            if (seenInk && start < 0) start = x;
            continue;
        }
        if (start >= 0 && x - start > bestLength) {
            bestStart = start;
            bestLength = x - start;
        }
        start = -1;
        seenInk = true;
    }
    return (static_cast<float>(bestStart) + static_cast<float>(bestLength) / 2.0f) / static_cast<float>(image.width);
}

// The widths of the runs of empty columns between inked ones, widest first.
std::vector<int> gaps(const PixelImage& image) {
    std::vector<int> found;
    int start = -1;
    bool seenInk = false;
    for (int x = 0; x < image.width; ++x) {
        bool ink = false;
        for (int y = 0; y < image.height && !ink; ++y)
            ink = image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 64;
        if (!ink) {
            if (seenInk && start < 0) start = x;
            continue;
        }
        if (start >= 0) found.push_back(x - start);
        start = -1;
        seenInk = true;
    }
    std::sort(found.rbegin(), found.rend());
    return found;
}

// A number inside an Arabic sentence keeps one space on each side, not two on one and none on
// the other.
TEST(TextRenderer, ANumberInsideArabicKeepsASpaceOnEachSide) {
    TextRenderer text;
    std::string error;
    ASSERT_TRUE(text.open(error)) << error;
    for (const char* sentence : {"اقتل 51 أعداء", "أطلق النار 13 مرات"}) {
        SCOPED_TRACE(sentence);
        TextRenderer::Request request;
        request.text = Utf8::reverse(sentence);
        request.fontSize = 40.0f;
        const auto rendered = text.render(request);
        ASSERT_NE(rendered.image, nullptr);
        const std::vector<int> widths = gaps(*rendered.image);
        ASSERT_GE(widths.size(), 2u);
        EXPECT_LT(static_cast<float>(widths[0]), 1.6f * static_cast<float>(widths[1]))
            << widths[0] << " px against " << widths[1] << " px";
    }
}

// Two words, one short and one long: where the space between them falls tells which word came
// first on the line. Arabic reaches the renderer in display order, as the game's translations
// hand it to labels.
TEST(TextRenderer, TheFirstWordReadStandsAtTheLineStartOfItsScript) {
    TextRenderer text;
    std::string error;
    ASSERT_TRUE(text.open(error)) << error;
    struct Case {
        const char* name;
        std::string text;
        bool gapOnTheRight;  // the short word, read first, stands on the right
    };
    const Case cases[] = {
        {"Latin, short word first", "in everything", false},
        {"Latin, long word first", "everything in", true},
        {"Arabic, short word first", Utf8::reverse("في المسافة"), true},
        {"Arabic, long word first", Utf8::reverse("المسافة في"), false},
        {"Arabic with a number, short word first", Utf8::reverse("لا 12345678"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRenderer::Request request;
        request.text = c.text;
        request.fontSize = 40.0f;
        const auto rendered = text.render(request);
        ASSERT_NE(rendered.image, nullptr);
        const float gap = widestGap(*rendered.image);
        if (c.gapOnTheRight) EXPECT_GT(gap, 0.5f);
        else EXPECT_LT(gap, 0.5f);
    }
}

// A line of about 400 px at 40 points, in boxes of several sizes.
TEST(TextRenderer, ATextTooBigForItsBoxShrinksDownToItsSmallestSizeOrIsReportedOverflowing) {
    TextRenderer text;
    std::string error;
    ASSERT_TRUE(text.open(error)) << error;
    TextRenderer::Request free;
    free.text = "Больше миссий";
    free.fontSize = 40.0f;
    free.wrapWidth = 0.0f;
    const auto natural = text.render(free);
    ASSERT_NE(natural.image, nullptr);
    const int width = natural.image->width;
    text.endFrame();
    struct Case {
        const char* name;
        float boxWidth;     // part of the natural width
        float minFontSize;  // points
        bool shrinks, overflows;
    };
    const Case cases[] = {
        {"room to spare", 1.5f, 20.0f, false, false},
        {"shrinks to fit", 0.7f, 20.0f, true, false},
        {"no smaller size allowed", 0.7f, 0.0f, false, true},
        {"the smallest size still too big", 0.3f, 30.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRenderer::Request request = free;
        request.box = Vec2(static_cast<float>(width) * c.boxWidth, 200.0f);
        request.minFontSize = c.minFontSize;
        const auto rendered = text.render(request);
        ASSERT_NE(rendered.image, nullptr);
        EXPECT_EQ(rendered.image->width < width, c.shrinks) << rendered.image->width;
        if (c.shrinks && !c.overflows) {
            EXPECT_LE(rendered.image->width, static_cast<int>(request.box.x) + 1);
        }
        if (c.shrinks && c.overflows) {  // stopped at the smallest size
            EXPECT_GE(rendered.image->width, static_cast<int>(static_cast<float>(width) * 0.97f * 30.0f / 40.0f));
        }
        text.endFrame();
        ASSERT_EQ(text.lastFrame().size(), 1u);
        EXPECT_EQ(text.lastFrame()[0].overflows, c.overflows);
    }
}

// What a frame drew is told after it ends, once: each text with the characters no font here has.
TEST(TextRenderer, TheLastFrameTellsItsTextsAndTheirMissingGlyphs) {
    TextRenderer text;
    std::string error;
    ASSERT_TRUE(text.open(error)) << error;
    std::string noGlyph;
    Utf8::append(noGlyph, U'\U0010FFFD');  // a private-use character no font draws
    TextRenderer::Request request;
    const std::pair<std::string, int> drawn[] = {
        {"Ranking", 0}, {"ランキング", 0}, {"التصنيف", 0}, {"อันดับ", 0}, {"a" + noGlyph + " " + noGlyph + noGlyph, 3}};
    for (const auto& [texto, missing] : drawn) {
        request.text = texto;
        text.render(request);
    }
    EXPECT_TRUE(text.lastFrame().empty()) << "told only once the frame ends";
    text.endFrame();
    ASSERT_EQ(text.lastFrame().size(), std::size(drawn));
    for (std::size_t i = 0; i < std::size(drawn); ++i) {
        EXPECT_EQ(text.lastFrame()[i].text, drawn[i].first);
        EXPECT_EQ(text.lastFrame()[i].missingGlyphs, drawn[i].second) << drawn[i].first;
    }
    request.text = drawn[4].first;
    text.render(request);  // from the kept picture: still told
    text.endFrame();
    ASSERT_EQ(text.lastFrame().size(), 1u);
    EXPECT_EQ(text.lastFrame()[0].missingGlyphs, 3);
    text.endFrame();
    EXPECT_TRUE(text.lastFrame().empty());
}

}  // namespace
