#pragma once
// Reads the rich-text tags of a label into runs of one style each: <b>, <i>, <color=#RRGGBB>,
// <color=#RRGGBBAA> or <color=name>, and <size=N> (points), each closed by its </tag>. A tag
// that is not one of these, or is not well formed, stays in the text as written.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"

namespace engine {

class RichText {
public:
    struct Style {
        Color color;
        float size = 24.0f;  // points
        bool bold = false;
        bool italic = false;
        bool operator==(const Style&) const = default;
    };
    struct Span {
        std::string text;
        Style style;
    };

    // The spans of `text` starting from `base`; neighbouring spans of one style are merged.
    static std::vector<Span> parse(std::string_view text, const Style& base);
};

}  // namespace engine
