// Texts to pictures with SDL_ttf (HarfBuzz shapes each run).
#include "platform/backend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/backend/TextPictureCache.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace engine {
namespace {

enum class Face { Latin, Arabic, Thai, Japanese, Korean, Chinese, Symbols, Count };
constexpr int kFaceCount = static_cast<int>(Face::Count);
constexpr Face kNoFace = Face::Count;

struct FontFile {
    const char* path;
    int index;  // the face within a collection
};
struct FaceFonts {
    Face face;
    const char* script;  // ISO 15924, for shaping
    std::array<FontFile, 2> files;  // the first that exists is used
};

// Debian's font packages: fonts-noto-core, fonts-noto-cjk, fonts-thai-tlwg, fonts-dejavu-core.
constexpr const char* kNoto = "/usr/share/fonts/truetype/noto/";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::array<FaceFonts, kFaceCount> kFaces{{
    {Face::Latin, "Latn", {{{"NotoSans-Regular.ttf", 0}, {kDejaVu, 0}}}},
    {Face::Arabic, "Arab", {{{"NotoSansArabic-Regular.ttf", 0}, {"NotoNaskhArabic-Regular.ttf", 0}}}},
    {Face::Thai, "Thai", {{{"NotoSansThai-Regular.ttf", 0}, {"/usr/share/fonts/truetype/tlwg/Garuda.ttf", 0}}}},
    {Face::Japanese, "Hani", {{{kNotoCjk, 0}, {nullptr, 0}}}},
    {Face::Korean, "Hang", {{{kNotoCjk, 1}, {nullptr, 0}}}},
    {Face::Chinese, "Hani", {{{kNotoCjk, 2}, {nullptr, 0}}}},
    {Face::Symbols, "Zyyy", {{{kDejaVu, 0}, {nullptr, 0}}}},
}};

constexpr int kProbeSize = 16;        // px; the size glyph coverage is asked at
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 256;
constexpr std::size_t kMaxOpenFonts = 48;   // sizes × faces × styles kept open
constexpr std::size_t kKeptTexts = 256;     // pictures kept: over three times the texts the fullest screen shows
constexpr std::size_t kFrameTextBytes = 16 * 1024;  // room for the texts a frame tells, made at the start
constexpr std::size_t kKeyBytes = 256;              // room for the key of the longest text usually drawn
constexpr float kShrinkStep = 0.9f;         // a text too big for its box is tried again this much smaller
constexpr float kFitTolerance = 1.0f;       // px a picture may pass its box by (rounding)
constexpr std::uint8_t kInkAlpha = 64;      // coverage from which a pixel shows as ink

enum class Script { Common, Latin, Arabic, Thai, Kana, Hangul, Han };

bool in(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

Script scriptOf(char32_t c) {
    if (in(c, 0x0600, 0x06FF) || in(c, 0x0750, 0x077F) || in(c, 0x08A0, 0x08FF) || in(c, 0xFB50, 0xFDFF) ||
        in(c, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (in(c, 0x0E00, 0x0E7F)) return Script::Thai;
    if (in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xAC00, 0xD7AF)) return Script::Hangul;
    if (in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF66, 0xFF9F)) return Script::Kana;
    if (in(c, 0x2E80, 0x2FDF) || in(c, 0x3000, 0x303F) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) ||
        in(c, 0xF900, 0xFAFF) || in(c, 0xFF00, 0xFF65) || in(c, 0xFFE0, 0xFFEF) || c >= 0x20000)
        return Script::Han;
    const bool asciiLetter = in(c, 'A', 'Z') || in(c, 'a', 'z');
    if ((c < 0x80 && !asciiLetter) || in(c, 0xA0, 0xBF) || c == 0xD7 || c == 0xF7 || in(c, 0x2000, 0x206F))
        return Script::Common;
    return Script::Latin;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000; }
bool isControl(char32_t c) { return c < 0x20 || c == 0x7F; }
// Thai vowel and tone marks written over or under the consonant before them.
bool isThaiMark(char32_t c) { return c == 0x0E31 || in(c, 0x0E34, 0x0E3A) || in(c, 0x0E47, 0x0E4E); }
// Thai vowels written before the consonant they follow in speech.
bool isThaiLeadingVowel(char32_t c) { return in(c, 0x0E40, 0x0E44); }

// A line may break before `c` (after `previous`).
bool breaksBefore(char32_t previous, char32_t c) {
    if (isSpace(c)) return false;
    if (isSpace(previous)) return true;
    const Script a = scriptOf(previous), b = scriptOf(c);
    const bool ideographic = a == Script::Han || a == Script::Kana || b == Script::Han || b == Script::Kana;
    if (ideographic) return b != Script::Common || a != Script::Common;
    return a == Script::Thai && b == Script::Thai && !isThaiMark(c) && !isThaiLeadingVowel(previous);
}

struct Glyph {
    char32_t c;
    Face face;
    int span;
};

// Glyphs first..last of the text in one face and style (the control characters among them are
// not drawn).
struct Run {
    Face face;
    int span;
    std::size_t first;
    std::size_t last;
    float width = 0.0f;
};

// Glyphs first..last of the text, up to a '\n' or the end.
struct Paragraph {
    std::size_t first;
    std::size_t last;
    bool rightToLeft;  // its first letter is Arabic
};

// Runs firstRun..lastRun of the text, in reading order until painted.
struct Line {
    std::size_t firstRun;
    std::size_t lastRun;
    float width = 0.0f;
    bool rightToLeft = false;  // from its paragraph
    int ascent = 0;            // px
    int height = 0;
};

Uint8 channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

struct TextRenderer::Impl {
    bool open = false;
    std::array<std::string, kFaceCount> paths;  // "" where the face's font is missing
    std::array<int, kFaceCount> indexes{};
    std::array<TTF_Font*, kFaceCount> probes{};
    struct OpenFont {
        TTF_Font* font = nullptr;  // none: a free place
        Face face = kNoFace;
        int pixels = 0;
        int style = 0;
        std::uint64_t lastUse = 0;
    };
    std::array<OpenFont, kMaxOpenFonts> fonts{};
    std::uint64_t fontUses = 0;

    TextPictureCache pictures{kKeptTexts};
    std::string key;  // the last text's key, built in place
    TextPictureCache::Picture drawn;  // the last text drawn, before the cache keeps a copy

    // What a frame drew, told once it ends: each text copied into one buffer.
    struct Told {
        std::size_t begin;  // bytes of the buffer
        std::size_t length;
        int missingGlyphs;
        bool overflows;
    };
    std::vector<Told> telling;      // this frame's
    std::string tellingText;
    std::vector<DrawnText> lastFrame;  // the previous frame's, over lastText
    std::string lastText;

    // The layout of the text being drawn, its memory kept from one text to the next.
    RichText::Style base;  // the request's style at the size being tried
    RichText rich;
    std::vector<char32_t> codePoints;
    std::vector<Glyph> glyphs;
    std::vector<Paragraph> paragraphs;
    std::vector<Run> word;
    std::vector<Run> runs;  // every line's
    std::vector<Line> lines;
    std::string runText;    // one run's characters for the font library

    Impl() {
        key.reserve(kKeyBytes);
        telling.reserve(kKeptTexts);
        lastFrame.reserve(kKeptTexts);
        tellingText.reserve(kFrameTextBytes);
        lastText.reserve(kFrameTextBytes);
    }

    bool provides(Face face, char32_t c) const {
        TTF_Font* probe = probes[static_cast<int>(face)];
        return probe && TTF_GlyphIsProvided32(probe, c);
    }

    // The face that draws `c`, given the face of the character before it and the face of Han.
    Face choose(char32_t c, Face current, Face han) const {
        const Script script = scriptOf(c);
        // Spaces, digits and punctuation stay in the run they are in; in Arabic only spaces do,
        // so digits and Latin inside Arabic run left to right on their own.
        const bool keep = script == Script::Common && current != kNoFace &&
                          (current != Face::Arabic || isSpace(c)) && provides(current, c);
        if (keep) return current;
        Face preferred = Face::Latin;
        switch (script) {
            case Script::Arabic: preferred = Face::Arabic; break;
            case Script::Thai: preferred = Face::Thai; break;
            case Script::Kana: preferred = Face::Japanese; break;
            case Script::Hangul: preferred = Face::Korean; break;
            case Script::Han: preferred = han; break;
            case Script::Common:
            case Script::Latin: break;
        }
        if (provides(preferred, c)) return preferred;
        for (int f = 0; f < kFaceCount; ++f)
            if (provides(static_cast<Face>(f), c)) return static_cast<Face>(f);
        return kNoFace;
    }

    static Face hanFace(const std::vector<char32_t>& text) {
        bool kana = false, hangul = false;
        for (char32_t c : text) {
            kana = kana || scriptOf(c) == Script::Kana;
            hangul = hangul || scriptOf(c) == Script::Hangul;
        }
        return kana ? Face::Japanese : hangul ? Face::Korean : Face::Chinese;
    }

    // A font pointer is only good until the next font() call: opening one may close another.
    TTF_Font* font(Face face, int pixels, int style) {
        OpenFont* place = &fonts[0];
        for (OpenFont& open : fonts) {
            if (open.font && open.face == face && open.pixels == pixels && open.style == style) {
                open.lastUse = ++fontUses;
                return open.font;
            }
            if (place->font && (!open.font || open.lastUse < place->lastUse)) place = &open;  // free, or used longest ago
        }
        const std::string& path = paths[static_cast<int>(face)];
        if (path.empty()) return nullptr;
        if (place->font) TTF_CloseFont(place->font);
        *place = OpenFont{};
        TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), pixels, indexes[static_cast<int>(face)]);
        if (!opened) return nullptr;
        TTF_SetFontStyle(opened, style);
        TTF_SetFontScriptName(opened, kFaces[static_cast<int>(face)].script);
        TTF_SetFontDirection(opened, face == Face::Arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        *place = OpenFont{opened, face, pixels, style, ++fontUses};
        return opened;
    }

    void closeFonts() {
        for (OpenFont& open : fonts) {
            if (open.font) TTF_CloseFont(open.font);
            open = OpenFont{};
        }
    }

    static int styleOf(const RichText::Style& style) {
        return (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    }
    static int pixelsOf(const RichText::Style& style, float scale) {
        return std::clamp(static_cast<int>(std::lround(style.size * scale)), kMinPixels, kMaxPixels);
    }

    TTF_Font* runFont(const Run& run, float scale) {
        const RichText::Style& style = rich.spans()[static_cast<std::size_t>(run.span)].style;
        return font(run.face, pixelsOf(style, scale), styleOf(style));
    }
    // The run's characters, for the font library: valid until the next call.
    const char* textOf(const Run& run) {
        runText.clear();
        for (std::size_t k = run.first; k < run.last; ++k)
            if (!isControl(glyphs[k].c)) Utf8::append(runText, glyphs[k].c);
        return runText.c_str();
    }
    void measure(Run& run, float scale) {
        int w = 0, h = 0;
        if (TTF_Font* f = runFont(run, scale); f && TTF_SizeUTF8(f, textOf(run), &w, &h) == 0)
            run.width = static_cast<float>(w);
    }

    // In a right-to-left paragraph a space runs right to left with the Arabic around it, unless it
    // stands between two letters of a left-to-right script: after a number it keeps its place
    // between the number and the next word instead of travelling with the number.
    void spacesRunRightToLeft(std::size_t at, std::size_t end) {
        const auto leftToRightLetter = [&](std::size_t i) {
            const Script script = scriptOf(glyphs[i].c);
            return script != Script::Common && script != Script::Arabic;
        };
        for (std::size_t i = at; i < end; ++i) {
            if (!isSpace(glyphs[i].c) || glyphs[i].face == Face::Arabic || !provides(Face::Arabic, glyphs[i].c)) continue;
            std::size_t before = i, after = i + 1;
            while (before > at && isSpace(glyphs[before - 1].c)) --before;
            while (after < end && isSpace(glyphs[after].c)) ++after;
            const bool betweenLeftToRight = before > at && after < end && leftToRightLetter(before - 1) && leftToRightLetter(after);
            if (!betweenLeftToRight) glyphs[i].face = Face::Arabic;
        }
    }

    // Draws one request with `fontSize` as its base size into `image` (empty when nothing
    // shows), counting the characters drawn as the missing-glyph box.
    void draw(const Request& request, float fontSize, PixelImage& image, int& missingGlyphs);
    // The same at the request's size into `drawn`, shrunk step by step down to its smallest
    // size while it overflows its box.
    void fit(const Request& request);
    // The text's characters, each with the face that draws it and its span.
    void readGlyphs(const Request& request, float fontSize, int& missingGlyphs);
    // One paragraph (glyphs at..end) put in reading order with its faces chosen.
    void prepareParagraph(std::size_t at, std::size_t end, bool rightToLeft, Face han, int& missingGlyphs);
    // The paragraphs cut into lines of runs, wrapped at `wrapWidth` (0: only at '\n').
    void layOut(float wrapWidth, float scale);
    void addWord(std::size_t first, std::size_t last, float wrapWidth, float scale, Line& line);
    // The lines' heights and widths; the block's size.
    void measureLines(float scale, int& blockWidth, int& blockHeight);
    void paint(const Request& request, float scale, PixelImage& image);
    void tell(std::string_view text, const TextPictureCache::Picture& picture);
};

namespace {

bool bounded(const TextRenderer::Request& request) { return request.box.x > 0.0f && request.box.y > 0.0f; }

// Rows from the first to the last with ink: a font's line is taller than its letters, and only
// letters that leave the box show.
int inkedHeight(const PixelImage& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > kInkAlpha) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

bool overflows(const PixelImage& image, const TextRenderer::Request& request) {
    return bounded(request) && (static_cast<float>(image.width) > request.box.x + kFitTolerance ||
                                static_cast<float>(inkedHeight(image)) > request.box.y + kFitTolerance);
}

// A clear picture of `width` × `height` in the image's own memory.
void resize(PixelImage& image, int width, int height) {
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    TextPictureCache::makeRoom(image, bytes);
    image.rgba.assign(bytes, 0);
    image.width = width;
    image.height = height;
}

// Copies a run's picture (the font library's, 32 bits a pixel) into the block with its corner
// at `left`, `top`, replacing what is under it and cut off at the block's edges.
void copyInto(const SDL_Surface& run, PixelImage& block, int left, int top) {
    const SDL_PixelFormat& format = *run.format;
    const int x0 = std::max(0, left), x1 = std::min(block.width, left + run.w);
    const int y0 = std::max(0, top), y1 = std::min(block.height, top + run.h);
    const auto part = [](Uint32 pixel, Uint32 mask, Uint8 shift) { return static_cast<std::uint8_t>((pixel & mask) >> shift); };
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(run.pixels) +
                                                           static_cast<std::size_t>(y - top) * run.pitch);
        std::uint8_t* to = &block.rgba[(static_cast<std::size_t>(y) * block.width + x0) * 4];
        for (int x = x0; x < x1; ++x, to += 4) {
            const Uint32 pixel = from[x - left];
            to[0] = part(pixel, format.Rmask, format.Rshift);
            to[1] = part(pixel, format.Gmask, format.Gshift);
            to[2] = part(pixel, format.Bmask, format.Bshift);
            to[3] = part(pixel, format.Amask, format.Ashift);
        }
    }
}

}  // namespace

void TextRenderer::Impl::fit(const Request& request) {
    TextPictureCache::Picture& picture = drawn;
    picture.missingGlyphs = 0;
    draw(request, request.fontSize, picture.image, picture.missingGlyphs);
    float size = request.fontSize;
    while (request.minFontSize > 0.0f && size > request.minFontSize && overflows(picture.image, request)) {
        size = std::max(request.minFontSize, size * kShrinkStep);
        picture.missingGlyphs = 0;
        draw(request, size, picture.image, picture.missingGlyphs);
    }
    picture.overflows = overflows(picture.image, request);
}

void TextRenderer::Impl::draw(const Request& request, float fontSize, PixelImage& image, int& missingGlyphs) {
    const float scale = request.pixelsPerPoint;
    readGlyphs(request, fontSize, missingGlyphs);
    layOut(request.wrapWidth, scale);
    paint(request, scale, image);
}

void TextRenderer::Impl::readGlyphs(const Request& request, float fontSize, int& missingGlyphs) {
    base = RichText::Style{request.color, fontSize, request.bold, false};
    if (request.richText) rich.parse(request.text, base);
    else rich.plain(request.text, base);
    codePoints.clear();
    glyphs.clear();
    for (std::size_t s = 0; s < rich.spans().size(); ++s) {
        const std::size_t from = codePoints.size();
        Utf8::decode(rich.text(rich.spans()[s]), codePoints);
        for (std::size_t i = from; i < codePoints.size(); ++i) glyphs.push_back({codePoints[i], kNoFace, static_cast<int>(s)});
    }
    const Face han = hanFace(codePoints);
    paragraphs.clear();
    for (std::size_t at = 0; at <= glyphs.size();) {
        // One paragraph: up to the next '\n'.
        std::size_t end = at;
        while (end < glyphs.size() && glyphs[end].c != '\n') ++end;
        bool rtl = false;
        for (std::size_t i = at; i < end; ++i)
            if (const Script script = scriptOf(glyphs[i].c); script != Script::Common) {
                rtl = script == Script::Arabic;
                break;
            }
        prepareParagraph(at, end, rtl, han, missingGlyphs);
        paragraphs.push_back(Paragraph{at, end, rtl});
        at = end + 1;
    }
}

void TextRenderer::Impl::prepareParagraph(std::size_t at, std::size_t end, bool rightToLeft, Face han, int& missingGlyphs) {
    // The game keeps its Arabic texts in display order, character by character from the left
    // (its translation lookup reverses them): put such a paragraph back in reading order
    // before it is shaped and laid out right to left.
    if (rightToLeft)
        std::reverse(glyphs.begin() + static_cast<std::ptrdiff_t>(at), glyphs.begin() + static_cast<std::ptrdiff_t>(end));
    Face current = kNoFace;
    for (std::size_t i = at; i < end; ++i) {
        Glyph& g = glyphs[i];
        if (isControl(g.c)) continue;
        g.face = choose(g.c, current, han);
        if (g.face == kNoFace && !isSpace(g.c)) ++missingGlyphs;
        if (g.face == kNoFace) g.face = Face::Latin;  // drawn as the font's missing-glyph box
        current = g.face;
    }
    if (rightToLeft) spacesRunRightToLeft(at, end);
}

void TextRenderer::Impl::layOut(float wrapWidth, float scale) {
    runs.clear();
    lines.clear();
    for (const Paragraph& paragraph : paragraphs) {
        Line line{runs.size(), runs.size(), 0.0f, paragraph.rightToLeft};
        // Words: cut where a line may break.
        std::size_t wordStart = paragraph.first;
        for (std::size_t i = paragraph.first; i <= paragraph.last; ++i) {
            const bool wordEnds = i == paragraph.last || (i > wordStart && breaksBefore(glyphs[i - 1].c, glyphs[i].c));
            if (!wordEnds) continue;
            addWord(wordStart, i, wrapWidth, scale, line);
            wordStart = i;
        }
        line.lastRun = runs.size();
        lines.push_back(line);
    }
}

// Adds glyphs first..last as one word (a list of runs of one face and style), on a new line
// when it passes the wrap width.
void TextRenderer::Impl::addWord(std::size_t first, std::size_t last, float wrapWidth, float scale, Line& line) {
    word.clear();
    for (std::size_t k = first; k < last; ++k) {
        const Glyph& g = glyphs[k];
        if (isControl(g.c)) continue;
        if (word.empty() || word.back().face != g.face || word.back().span != g.span) word.push_back(Run{g.face, g.span, k, k + 1});
        else word.back().last = k + 1;
    }
    float wordWidth = 0.0f;
    for (Run& run : word) {
        measure(run, scale);
        wordWidth += run.width;
    }
    const bool lineHasRuns = runs.size() > line.firstRun;
    if (wrapWidth > 0.0f && lineHasRuns && line.width + wordWidth > wrapWidth) {
        line.lastRun = runs.size();
        lines.push_back(line);
        line = Line{runs.size(), runs.size(), 0.0f, line.rightToLeft};
    }
    for (const Run& run : word) {
        if (runs.size() > line.firstRun && runs.back().face == run.face && runs.back().span == run.span) {
            runs.back().last = run.last;
            runs.back().width += run.width;
        } else {
            runs.push_back(run);
        }
    }
    line.width += wordWidth;
}

void TextRenderer::Impl::measureLines(float scale, int& blockWidth, int& blockHeight) {
    blockWidth = blockHeight = 0;
    int baseAscent = 0, baseDescent = 0;  // read now: measuring may close the font
    if (TTF_Font* baseFont = font(Face::Latin, pixelsOf(base, scale), 0)) {
        baseAscent = TTF_FontAscent(baseFont);
        baseDescent = TTF_FontDescent(baseFont);
    }
    for (Line& line : lines) {
        line.width = 0.0f;
        int ascent = baseAscent, descent = baseDescent;
        for (std::size_t r = line.firstRun; r < line.lastRun; ++r) {
            Run& run = runs[r];
            measure(run, scale);  // merged runs are shaped as a whole
            line.width += run.width;
            if (TTF_Font* f = runFont(run, scale)) {
                ascent = std::max(ascent, TTF_FontAscent(f));
                descent = std::min(descent, TTF_FontDescent(f));
            }
        }
        line.ascent = ascent;
        line.height = ascent - descent;
        blockWidth = std::max(blockWidth, static_cast<int>(std::ceil(line.width)));
        blockHeight += line.height;
    }
}

void TextRenderer::Impl::paint(const Request& request, float scale, PixelImage& image) {
    int blockWidth = 0, blockHeight = 0;
    measureLines(scale, blockWidth, blockHeight);
    if (blockWidth <= 0 || blockHeight <= 0) {
        resize(image, 0, 0);
        return;
    }
    resize(image, blockWidth, blockHeight);
    const float alignX = alignmentFactors(request.alignment).x;
    int top = 0;
    for (const Line& line : lines) {
        const auto first = runs.begin() + static_cast<std::ptrdiff_t>(line.firstRun);
        const auto last = runs.begin() + static_cast<std::ptrdiff_t>(line.lastRun);
        if (line.rightToLeft) std::reverse(first, last);
        float x = (static_cast<float>(blockWidth) - line.width) * alignX;
        for (auto run = first; run != last; ++run) {
            const Color& c = rich.spans()[static_cast<std::size_t>(run->span)].style.color;
            const SDL_Color color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
            TTF_Font* f = runFont(*run, scale);
            if (SDL_Surface* text = f ? TTF_RenderUTF8_Blended(f, textOf(*run), color) : nullptr) {
                copyInto(*text, image, static_cast<int>(std::lround(x)), top + line.ascent - TTF_FontAscent(f));
                SDL_FreeSurface(text);
            }
            x += run->width;
        }
        top += line.height;
    }
}

void TextRenderer::Impl::tell(std::string_view text, const TextPictureCache::Picture& picture) {
    telling.push_back(Told{tellingText.size(), text.size(), picture.missingGlyphs, picture.overflows});
    tellingText += text;
}

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}

TextRenderer::~TextRenderer() { close(); }

bool TextRenderer::open(std::string& error) {
    if (impl_->open) return true;
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    impl_->open = true;
    for (const FaceFonts& entry : kFaces) {
        const int f = static_cast<int>(entry.face);
        for (const FontFile& file : entry.files) {
            if (!file.path) continue;
            std::string path = file.path[0] == '/' ? file.path : std::string(kNoto) + file.path;
            std::error_code missing;
            if (!std::filesystem::exists(path, missing)) continue;
            impl_->paths[f] = std::move(path);
            impl_->indexes[f] = file.index;
            impl_->probes[f] = TTF_OpenFontIndex(impl_->paths[f].c_str(), kProbeSize, file.index);
            break;
        }
    }
    if (!impl_->probes[static_cast<int>(Face::Latin)]) {
        error = "no Latin font (install fonts-noto-core or fonts-dejavu-core)";
        close();
        return false;
    }
    return true;
}

void TextRenderer::close() {
    if (!impl_->open) return;
    impl_->pictures.clear();
    impl_->telling.clear();
    impl_->tellingText.clear();
    impl_->lastFrame.clear();
    impl_->lastText.clear();
    impl_->closeFonts();
    for (TTF_Font*& probe : impl_->probes) {
        if (probe) TTF_CloseFont(probe);
        probe = nullptr;
    }
    TTF_Quit();
    impl_->open = false;
}

TextRenderer::Rendered TextRenderer::render(const Request& request) {
    if (!impl_->open || request.text.empty()) return {};
    // The key is written into one buffer kept across frames: a text drawn again costs no memory.
    std::string& key = impl_->key;
    key.assign(request.text);
    const auto number = [&key](long value, char after) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        key.append(digits, end);
        if (after) key.push_back(after);
    };
    const std::uint32_t color = (static_cast<std::uint32_t>(channel(request.color.r)) << 24) |
                                (static_cast<std::uint32_t>(channel(request.color.g)) << 16) |
                                (static_cast<std::uint32_t>(channel(request.color.b)) << 8) | channel(request.color.a);
    key.push_back('\x1F');
    number(std::lround(request.fontSize * 8.0f), ' ');
    number(std::lround(request.pixelsPerPoint * 1000.0f), ' ');
    number(std::lround(request.wrapWidth), ' ');
    number(static_cast<long>(color), ' ');
    number(static_cast<int>(request.alignment), 0);
    if (request.bold) key.push_back('b');
    if (request.richText) key.push_back('r');
    key.push_back(' ');
    number(std::lround(request.box.x), 'x');
    number(std::lround(request.box.y), ' ');
    number(std::lround(request.minFontSize * 8.0f), 0);
    const TextPictureCache::Picture* picture = impl_->pictures.find(key);
    if (!picture) {
        impl_->fit(request);
        picture = &impl_->pictures.keep(key, impl_->drawn);
    }
    impl_->tell(request.text, *picture);
    if (picture->image.width == 0) return {};
    return Rendered{&picture->image, picture->id};
}

int TextRenderer::missingGlyphs(std::string_view text) {
    if (!impl_->open) return static_cast<int>(Utf8::length(text));
    std::vector<char32_t>& codePoints = impl_->codePoints;
    codePoints.clear();
    Utf8::decode(text, codePoints);
    const Face han = Impl::hanFace(codePoints);
    int missing = 0;
    Face current = kNoFace;
    for (char32_t c : codePoints) {
        if (isControl(c) || isSpace(c)) continue;
        const Face face = impl_->choose(c, current, han);
        if (face == kNoFace) ++missing;
        else current = face;
    }
    return missing;
}

void TextRenderer::endFrame() {
    Impl& impl = *impl_;
    impl.lastText.swap(impl.tellingText);
    impl.tellingText.clear();
    impl.lastFrame.clear();
    for (const Impl::Told& told : impl.telling)
        impl.lastFrame.push_back(
            DrawnText{std::string_view(impl.lastText).substr(told.begin, told.length), told.missingGlyphs, told.overflows});
    impl.telling.clear();
    impl.pictures.endFrame();
}

const std::vector<TextRenderer::DrawnText>& TextRenderer::lastFrame() const { return impl_->lastFrame; }

}  // namespace engine
