// Texts to pictures with SDL_ttf (HarfBuzz shapes each run).
#include "platform/backend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <array>
#include <cmath>
#include <vector>

#include "platform/backend/TextFonts.h"
#include "platform/backend/TextPictureCache.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace engine {
using namespace typeface;
namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 256;
constexpr std::size_t kKeptTexts = 256;     // pictures kept: over three times the texts the fullest screen shows
constexpr std::size_t kFrameTextBytes = 16 * 1024;  // room for the texts a frame tells, made at the start
constexpr std::size_t kKeyBytes = 256;              // room for the key of the longest text usually drawn
constexpr float kShrinkStep = 0.9f;         // a text too big for its box is tried again this much smaller
constexpr float kFitTolerance = 1.0f;       // px a picture may pass its box by (rounding)
constexpr std::uint8_t kInkAlpha = 64;      // coverage from which a pixel shows as ink

// Thai vowel and tone marks written over or under the consonant before them.
bool isThaiMark(char32_t c) { return c == 0x0E31 || inRange(c, 0x0E34, 0x0E3A) || inRange(c, 0x0E47, 0x0E4E); }
// Thai vowels written before the consonant they follow in speech.
bool isThaiLeadingVowel(char32_t c) { return inRange(c, 0x0E40, 0x0E44); }

// A line may break before `c` (after `previous`).
bool breaksBefore(char32_t previous, char32_t c) {
    // Spaces stay at the end of the word before them, so a wrapped line does not start with one:
    // "one two" breaks before the t.
    if (isSpace(c)) return false;
    if (isSpace(previous)) return true;
    const Script a = scriptOf(previous), b = scriptOf(c);
    const bool ideographic = a == Script::Han || a == Script::Kana || b == Script::Han || b == Script::Kana;
    if (ideographic) return b != Script::Common || a != Script::Common;
    // Thai is written without spaces between words, so a break is allowed between its characters,
    // except where it would part a mark from its consonant or a leading vowel from the consonant
    // after it. Two Latin letters give false here and stay together.
    return a == Script::Thai && b == Script::Thai && !isThaiMark(c) && !isThaiLeadingVowel(previous);
}

// `span` is the index into the styled spans of the text, which links each character to its colour,
// size and weight.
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

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped
// first.
Uint8 channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

struct TextRenderer::Impl {
    TextFonts fonts;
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

    static int styleOf(const RichText::Style& style) {
        return (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    }
    // Points to whole pixels: size 18 at scale 1.5 gives 27. The limits keep tiny and huge
    // requests within 4 to 256.
    static int pixelsOf(const RichText::Style& style, float scale) {
        return std::clamp(static_cast<int>(std::lround(style.size * scale)), kMinPixels, kMaxPixels);
    }

    TTF_Font* runFont(const Run& run, float scale) {
        const RichText::Style& style = rich.spans()[static_cast<std::size_t>(run.span)].style;
        return fonts.font(run.face, pixelsOf(style, scale), styleOf(style));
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
            if (!isSpace(glyphs[i].c) || glyphs[i].face == Face::Arabic || !fonts.provides(Face::Arabic, glyphs[i].c)) continue;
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

// A box with either side zero or less sets no limit, so such a text is neither shrunk nor reported
// as overflowing.
bool bounded(const TextRenderer::Request& request) { return request.box.x > 0.0f && request.box.y > 0.0f; }

// Rows from the first to the last with ink: a font's line is taller than its letters, and only
// letters that leave the box show.
int inkedHeight(const PixelImage& image) {
    // Minus one means no inked row yet. With ink from row 3 to row 12 the result is 10, and a
    // picture without ink gives 0.
    int first = -1, last = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > kInkAlpha) {
                if (first < 0) first = y;
                last = y;
                // One inked pixel settles the row.
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// The width counts the whole picture, the height only the ink. With a box 100 wide, 101 still fits
// and 102 does not.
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
    const Face han = TextFonts::hanFace(codePoints);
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
        g.face = fonts.choose(g.c, current, han);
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
    if (TTF_Font* baseFont = fonts.font(Face::Latin, pixelsOf(base, scale), 0)) {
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

bool TextRenderer::open(std::string& error) { return impl_->fonts.open(error); }

void TextRenderer::close() {
    if (!impl_->fonts.isOpen()) return;
    impl_->pictures.clear();
    impl_->telling.clear();
    impl_->tellingText.clear();
    impl_->lastFrame.clear();
    impl_->lastText.clear();
    impl_->fonts.close();
}

TextRenderer::Rendered TextRenderer::render(const Request& request) {
    if (!impl_->fonts.isOpen() || request.text.empty()) return {};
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
    if (!impl_->fonts.isOpen()) return static_cast<int>(Utf8::length(text));
    std::vector<char32_t>& codePoints = impl_->codePoints;
    codePoints.clear();
    Utf8::decode(text, codePoints);
    const Face han = TextFonts::hanFace(codePoints);
    int missing = 0;
    Face current = kNoFace;
    for (char32_t c : codePoints) {
        if (isControl(c) || isSpace(c)) continue;
        const Face face = impl_->fonts.choose(c, current, han);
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
