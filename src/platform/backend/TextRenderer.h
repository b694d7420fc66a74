#pragma once
// Turns label texts into pictures with real fonts: every character is drawn with a font of its
// script (Latin and Cyrillic, Arabic, Thai, Japanese, Korean, Chinese; a Han character takes the
// Japanese face in a text with kana, the Korean one in a text with hangul, the Chinese one
// otherwise), Arabic is shaped and runs right to left (a paragraph whose first letter is Arabic
// comes in display order, as the game stores it, and is put back in reading order first), and
// lines wrap at a width (between words,
// and between characters of scripts written without spaces); a text may shrink to fit its box.
// Rendered texts are kept while used, in memory made once: a text that changes is laid out and
// drawn again in the same frame without asking for memory, once texts like it have been drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/PixelImage.h"
#include "platform/core/Maths.h"
#include "platform/ui/Alignment.h"

namespace engine {

class TextRenderer {
public:
    struct Request {
        std::string text;           // UTF-8; '\n' starts a new line
        bool richText = false;
        float fontSize = 24.0f;     // points (rich-text <size> tags are points too)
        float pixelsPerPoint = 1.0f;  // screen pixels per point
        bool bold = false;
        Color color;
        Alignment alignment = Alignment::MiddleCenter;  // lines within the block (left, centre, right)
        float wrapWidth = 0.0f;     // pixels; 0 = no wrapping
        Vec2 box{0.0f};             // pixels the text is drawn in; 0 = unbounded
        float minFontSize = 0.0f;   // above 0, a text too big for its box shrinks down to this size
    };
    struct Rendered {
        const PixelImage* image = nullptr;  // straight alpha; valid until endFrame (in a frame of more
                                            // texts than are kept, until the next render)
        std::uint64_t key = 0;              // names this picture for Painter::drawImage
    };
    // A text asked for in a frame, with the characters no font here could draw in it and
    // whether its picture runs out of its box.
    // The text is the renderer's own copy: valid until the endFrame after next.
    struct DrawnText {
        std::string_view text;
        int missingGlyphs = 0;
        bool overflows = false;
    };

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Starts the font library and finds the fonts; false (with the reason) when not even the
    // Latin font is there.
    bool open(std::string& error);
    void close();

    // The picture of a text; no image for an empty text or a closed renderer.
    Rendered render(const Request& request);
    // How many characters (spaces and control characters aside) no font here can draw.
    int missingGlyphs(std::string_view text);
    // Drops the pictures not asked for since the previous call.
    void endFrame();
    // The texts asked for between the last two endFrame calls (the last frame drawn), in order.
    const std::vector<DrawnText>& lastFrame() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
