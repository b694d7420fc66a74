#pragma once
// A UI text label: what it says, in which colour and size, and whether it reads rich-text tags.
// It is drawn inside its object's rect, wrapped at the rect's width, shrunk to fit it if asked.

#include <string>

#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"

namespace engine {

class TextLabel : public Graphic {
public:
    TextLabel() { raycastTarget = false; }  // a label lets presses through to what lies under it

    std::string text;        // UTF-8
    // `color` (from Graphic): the text's colour
    float fontSize = 24.0f;  // points at the canvas reference resolution
    bool richText = false;   // tags such as <b> and <color=#...> are read, not shown
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;        // break lines at the rect's width; off, a line runs on past it
    float minFontSize = 0.0f;  // above 0, a text too big for the rect shrinks down to this size
};

}  // namespace engine
