#pragma once
// A UI text label: what it says, in which colour and size, and whether it reads rich-text tags.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class TextLabel : public Component {
public:
    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = 24.0f;  // points at the canvas reference resolution
    bool richText = false;   // tags such as <b> and <color=#...> are read, not shown
};

}  // namespace engine
