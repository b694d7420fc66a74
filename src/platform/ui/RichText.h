#pragma once
// Reads the rich-text tags of a label into runs of one style each: <b>, <i>, <color=#RRGGBB>,
// <color=#RRGGBBAA> or <color=name>, and <size=N> (points), each closed by its </tag>. A tag
// that is not one of these, or is not well formed, stays in the text as written. A reader keeps
// its memory from one text to the next, so a text read again costs none.

#include <cstddef>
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
        std::size_t begin = 0;  // bytes of text(), the tags taken out
        std::size_t end = 0;
        Style style;
    };

    // Reads the spans of `text` starting from `base`, in place of the text read before;
    // neighbouring spans of one style are merged.
    void parse(std::string_view text, const Style& base);
    // `text` as one span of `base`, tags and all.
    void plain(std::string_view text, const Style& base);

    // The text read with its tags taken out, and its spans: valid until the next read.
    std::string_view text() const { return text_; }
    std::string_view text(const Span& span) const { return std::string_view(text_).substr(span.begin, span.end - span.begin); }
    const std::vector<Span>& spans() const { return spans_; }

private:
    struct Open {
        Style style;
        std::string_view tag;  // in the text being read
    };
    // Applies the tag `body` (between < and >); false when it is no tag of ours.
    bool apply(std::string_view body);
    bool close(std::string_view name);
    void add(std::string_view text);

    std::string text_;
    std::vector<Span> spans_;
    std::vector<Open> open_;  // the tags open while reading, the base style first
};

}  // namespace engine
