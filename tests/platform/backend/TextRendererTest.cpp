// Texts drawn with more font sizes at once than the renderer keeps open, and the words of a
// line in their reading order, right to left in Arabic.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
