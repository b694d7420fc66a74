// Rich-text tags.
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <optional>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};
constexpr std::array<NamedColor, 10> kNamedColors{{
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},   {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},     {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},    {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
    {"orange", {1.0f, 0.65f, 0.0f, 1.0f}}, {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}}, {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
}};

// Reads exactly two characters, so the caller must pass at least two. The check on `end` refuses
// input such as "1g", where from_chars stops after the first digit without reporting an error.
std::optional<int> hexByte(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, value, 16);
    if (error != std::errc() || end != digits.data() + 2) return std::nullopt;
    return value;
}

std::optional<Color> parseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& named : kNamedColors)
        if (named.name == value) return named.color;
    // Names were tried first, so what is left must be # with 6 or 8 digits. Together with the loop
    // bound below, these lengths guarantee hexByte two characters each time.
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    // Alpha starts at 1 and keeps that value for the 7-character form, whose loop ends after three
    // channels; the 9-character form fills the fourth. "#FF8000" gives 1, 128/255 (about 0.5), 0
    // and alpha 1.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const auto byte = hexByte(value.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        channels[i] = static_cast<float>(*byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> parseSize(std::string_view value) {
    float size = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be consumed, so "24px" is refused although it starts with a number.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0.0f) return std::nullopt;
    return size;
}

class Parser {
public:
    // The base style sits at the bottom of the stack under an empty tag and is never popped, so
    // styles_.back() is valid throughout.
    explicit Parser(const RichText::Style& base) { styles_.push_back({base, ""}); }

    // Applies the tag `body` (between < and >); false when it is no tag of ours.
    bool apply(std::string_view body) {
        if (!body.empty() && body[0] == '/') return close(body.substr(1));
        const auto equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : body.substr(equals + 1);
        // Starts from the enclosing style, so nested tags add up: inside <b><i> the text is bold
        // and italic, and closing <i> returns to plain bold.
        RichText::Style style = styles_.back().style;
        if (name == "b" && value.empty()) {
            style.bold = true;
        } else if (name == "i" && value.empty()) {
            style.italic = true;
        } else if (name == "color") {
            const auto color = parseColor(value);
            if (!color) return false;
            style.color = *color;
        } else if (name == "size") {
            const auto size = parseSize(value);
            if (!size) return false;
            style.size = *size;
        } else {
            return false;
        }
        styles_.push_back({style, std::string(name)});
        return true;
    }

    void add(std::string_view text) {
        if (text.empty()) return;
        const RichText::Style& style = styles_.back().style;
        // Text of an unchanged style joins the last span, so a refused tag does not split its
        // surroundings: "a<x>b" arrives in three pieces and ends as one span.
        if (!spans_.empty() && spans_.back().style == style) spans_.back().text += text;
        else spans_.push_back({std::string(text), style});
    }

    std::vector<RichText::Span> take() { return std::move(spans_); }

private:
    bool close(std::string_view name) {
        // Only the innermost open tag can be closed. In "<b><i>x</b>" the </b> does not match i,
        // so it is refused and shown as text, and both styles stay on.
        if (styles_.size() < 2 || styles_.back().tag != name) return false;
        styles_.pop_back();
        return true;
    }

    struct Open {
        RichText::Style style;
        std::string tag;
    };
    std::vector<Open> styles_;
    std::vector<RichText::Span> spans_;
};

}  // namespace

std::vector<RichText::Span> RichText::parse(std::string_view text, const Style& base) {
    Parser parser(base);
    std::size_t position = 0;
    while (position < text.size()) {
        const auto open = text.find('<', position);
        if (open == std::string_view::npos) break;
        const auto close = text.find('>', open + 1);
        // A < with no > after it ends the search; the rest, from `position` on, is added as plain
        // text after the loop.
        if (close == std::string_view::npos) break;
        parser.add(text.substr(position, open - position));
        // The text before the tag was added first, while the old style was still on top of the
        // stack. A refused tag goes in with its brackets.
        if (!parser.apply(text.substr(open + 1, close - open - 1))) parser.add(text.substr(open, close - open + 1));
        position = close + 1;
    }
    parser.add(text.substr(position));
    return parser.take();
}

}  // namespace engine
