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

}  // namespace

void RichText::plain(std::string_view text, const Style& base) {
    text_.assign(text);
    spans_.clear();
    if (!text.empty()) spans_.push_back({0, text_.size(), base});
}

void RichText::parse(std::string_view text, const Style& base) {
    text_.clear();
    spans_.clear();
    open_.clear();
    open_.push_back({base, {}});
    std::size_t position = 0;
    while (position < text.size()) {
        const auto open = text.find('<', position);
        if (open == std::string_view::npos) break;
        const auto close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        add(text.substr(position, open - position));
        if (!apply(text.substr(open + 1, close - open - 1))) add(text.substr(open, close - open + 1));
        position = close + 1;
    }
    add(text.substr(position));
}

bool RichText::apply(std::string_view body) {
    if (!body.empty() && body[0] == '/') return close(body.substr(1));
    const auto equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view{} : body.substr(equals + 1);
    Style style = open_.back().style;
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
    open_.push_back({style, name});
    return true;
}

bool RichText::close(std::string_view name) {
    if (open_.size() < 2 || open_.back().tag != name) return false;
    open_.pop_back();
    return true;
}

void RichText::add(std::string_view text) {
    if (text.empty()) return;
    const Style& style = open_.back().style;
    if (spans_.empty() || !(spans_.back().style == style)) spans_.push_back({text_.size(), text_.size(), style});
    text_ += text;
    spans_.back().end = text_.size();
}

}  // namespace engine
