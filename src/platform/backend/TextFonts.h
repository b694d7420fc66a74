#pragma once
// The fonts texts are drawn with: a face for each script, found among Debian's font packages,
// and each face kept open at the sizes and styles in use (a fixed number of them, the one used
// longest ago closed first when another is needed).

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace typeface {

enum class Face { Latin, Arabic, Thai, Japanese, Korean, Chinese, Symbols, Count };
inline constexpr int kFaceCount = static_cast<int>(Face::Count);
inline constexpr Face kNoFace = Face::Count;

enum class Script { Common, Latin, Arabic, Thai, Kana, Hangul, Han };

inline bool inRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }
Script scriptOf(char32_t c);
inline bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000; }
inline bool isControl(char32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace typeface

class TextFonts {
public:
    TextFonts() = default;
    ~TextFonts() { close(); }
    TextFonts(const TextFonts&) = delete;
    TextFonts& operator=(const TextFonts&) = delete;

    // Starts the font library and finds a font for each face; false (with the reason) when not
    // even the Latin one is there.
    bool open(std::string& error);
    void close();
    bool isOpen() const { return open_; }

    bool provides(typeface::Face face, char32_t c) const;
    // The face that draws `c`, given the face of the character before it and the face of Han.
    typeface::Face choose(char32_t c, typeface::Face current, typeface::Face han) const;
    // The face of Han characters in `text`: Japanese beside kana, Korean beside hangul, else Chinese.
    static typeface::Face hanFace(const std::vector<char32_t>& text);
    // A face at a size (pixels) and style (TTF_STYLE_*), or none where its font is missing.
    // The pointer is only good until the next call: opening one may close another.
    TTF_Font* font(typeface::Face face, int pixels, int style);

private:
    static constexpr std::size_t kMaxOpenFonts = 48;  // sizes × faces × styles kept open
    struct OpenFont {
        TTF_Font* font = nullptr;  // none: a free place
        typeface::Face face = typeface::kNoFace;
        int pixels = 0;
        int style = 0;
        std::uint64_t lastUse = 0;
    };

    void closeFonts();

    bool open_ = false;
    std::array<std::string, typeface::kFaceCount> paths_;  // "" where the face's font is missing
    std::array<int, typeface::kFaceCount> indexes_{};
    std::array<TTF_Font*, typeface::kFaceCount> probes_{};
    std::array<OpenFont, kMaxOpenFonts> fonts_{};
    std::uint64_t fontUses_ = 0;
};

}  // namespace engine
