// Texts drawn with more font sizes at once than the renderer keeps open.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/TextRenderer.h"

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

}  // namespace
