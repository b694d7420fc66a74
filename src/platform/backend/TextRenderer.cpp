// Texts to pictures with SDL_ttf (HarfBuzz shapes each run).
#include "platform/backend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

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

struct Run {
    Face face;
    int span;
    std::string text;
    float width = 0.0f;
};

struct Line {
    std::vector<Run> runs;
    float width = 0.0f;
};

Uint8 channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

struct TextRenderer::Impl {
    bool open = false;
    std::array<std::string, kFaceCount> paths;  // "" where the face's font is missing
    std::array<int, kFaceCount> indexes{};
    std::array<TTF_Font*, kFaceCount> probes{};
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<std::tuple<int, int, int>, OpenFont> fonts;  // (face, pixels, style)
    std::uint64_t fontUses = 0;

    struct Entry {
        PixelImage image;
        int missingGlyphs = 0;
        bool overflows = false;
        std::uint64_t id = 0;
        bool used = true;
    };
    std::unordered_map<std::string, Entry> rendered;
    std::string key;  // the last text's key, built in place
    std::uint64_t nextId = 0;
    std::vector<DrawnText> drawing;    // this frame's texts
    std::vector<DrawnText> lastFrame;  // the previous frame's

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

    TTF_Font* font(Face face, int pixels, int style) {
        const auto key = std::make_tuple(static_cast<int>(face), pixels, style);
        if (auto found = fonts.find(key); found != fonts.end()) {
            found->second.lastUse = ++fontUses;
            return found->second.font;
        }
        const std::string& path = paths[static_cast<int>(face)];
        if (path.empty()) return nullptr;
        if (fonts.size() >= kMaxOpenFonts) closeLeastRecentFont();
        TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), pixels, indexes[static_cast<int>(face)]);
        if (!opened) return nullptr;
        TTF_SetFontStyle(opened, style);
        TTF_SetFontScriptName(opened, kFaces[static_cast<int>(face)].script);
        TTF_SetFontDirection(opened, face == Face::Arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        fonts.emplace(key, OpenFont{opened, ++fontUses});
        return opened;
    }

    // Makes room for one more font; a font pointer is only good until the next font() call.
    void closeLeastRecentFont() {
        const auto oldest = std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        fonts.erase(oldest);
    }

    void closeFonts() {
        for (auto& [key, opened] : fonts) TTF_CloseFont(opened.font);
        fonts.clear();
    }

    static int styleOf(const RichText::Style& style) {
        return (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    }
    static int pixelsOf(const RichText::Style& style, float scale) {
        return std::clamp(static_cast<int>(std::lround(style.size * scale)), kMinPixels, kMaxPixels);
    }

    // In a right-to-left paragraph a space runs right to left with the Arabic around it, unless it
    // stands between two letters of a left-to-right script: after a number it keeps its place
    // between the number and the next word instead of travelling with the number.
    void spacesRunRightToLeft(std::vector<Glyph>& glyphs, std::size_t at, std::size_t end) const {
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

    // Lays out and draws one request (an empty picture when nothing shows), counting the
    // characters drawn as the missing-glyph box.
    PixelImage draw(const Request& request, int& missingGlyphs);
    // The same, shrunk step by step down to the request's smallest size while it overflows its box.
    Entry fit(const Request& request);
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

}  // namespace

TextRenderer::Impl::Entry TextRenderer::Impl::fit(const Request& request) {
    Entry entry;
    entry.image = draw(request, entry.missingGlyphs);
    Request smaller = request;
    while (request.minFontSize > 0.0f && smaller.fontSize > request.minFontSize && overflows(entry.image, request)) {
        smaller.fontSize = std::max(request.minFontSize, smaller.fontSize * kShrinkStep);
        entry.missingGlyphs = 0;
        entry.image = draw(smaller, entry.missingGlyphs);
    }
    entry.overflows = overflows(entry.image, request);
    return entry;
}

PixelImage TextRenderer::Impl::draw(const Request& request, int& missingGlyphs) {
    RichText::Style base{request.color, request.fontSize, request.bold, false};
    std::vector<RichText::Span> spans = request.richText ? RichText::parse(request.text, base)
                                                         : std::vector<RichText::Span>{{request.text, base}};
    const float scale = request.pixelsPerPoint;
    std::vector<Glyph> glyphs;
    std::vector<char32_t> all;
    for (int s = 0; s < static_cast<int>(spans.size()); ++s)
        for (char32_t c : Utf8::decode(spans[s].text)) {
            glyphs.push_back({c, kNoFace, s});
            all.push_back(c);
        }
    const Face han = hanFace(all);

    const auto runFont = [&](const Run& run) {
        const RichText::Style& style = spans[run.span].style;
        return font(run.face, pixelsOf(style, scale), styleOf(style));
    };
    const auto measure = [&](Run& run) {
        int w = 0, h = 0;
        if (TTF_Font* f = runFont(run); f && TTF_SizeUTF8(f, run.text.c_str(), &w, &h) == 0)
            run.width = static_cast<float>(w);
    };

    std::vector<Line> lines;
    std::vector<bool> rightToLeft;  // per line, from its paragraph
    std::size_t at = 0;
    while (at <= glyphs.size()) {
        // One paragraph: up to the next '\n'.
        std::size_t end = at;
        while (end < glyphs.size() && glyphs[end].c != '\n') ++end;
        bool rtl = false;
        for (std::size_t i = at; i < end; ++i)
            if (const Script script = scriptOf(glyphs[i].c); script != Script::Common) {
                rtl = script == Script::Arabic;
                break;
            }
        // The game keeps its Arabic texts in display order, character by character from the left
        // (its translation lookup reverses them): put such a paragraph back in reading order
        // before it is shaped and laid out right to left.
        if (rtl) std::reverse(glyphs.begin() + static_cast<std::ptrdiff_t>(at), glyphs.begin() + static_cast<std::ptrdiff_t>(end));
        Face current = kNoFace;
        for (std::size_t i = at; i < end; ++i) {
            Glyph& g = glyphs[i];
            if (isControl(g.c)) continue;
            g.face = choose(g.c, current, han);
            if (g.face == kNoFace && !isSpace(g.c)) ++missingGlyphs;
            if (g.face == kNoFace) g.face = Face::Latin;  // drawn as the font's missing-glyph box
            current = g.face;
        }
        if (rtl) spacesRunRightToLeft(glyphs, at, end);
        // Words: cut where a line may break; each word is a list of runs of one face and style.
        Line line;
        const auto finishLine = [&] {
            lines.push_back(std::move(line));
            rightToLeft.push_back(rtl);
            line = Line{};
        };
        std::size_t wordStart = at;
        for (std::size_t i = at; i <= end; ++i) {
            const bool wordEnds = i == end || (i > wordStart && breaksBefore(glyphs[i - 1].c, glyphs[i].c));
            if (!wordEnds) continue;
            std::vector<Run> word;
            float wordWidth = 0.0f;
            for (std::size_t k = wordStart; k < i; ++k) {
                const Glyph& g = glyphs[k];
                if (isControl(g.c)) continue;
                if (word.empty() || word.back().face != g.face || word.back().span != g.span)
                    word.push_back(Run{g.face, g.span, {}});
                Utf8::append(word.back().text, g.c);
            }
            for (Run& run : word) {
                measure(run);
                wordWidth += run.width;
            }
            if (request.wrapWidth > 0.0f && !line.runs.empty() && line.width + wordWidth > request.wrapWidth) finishLine();
            for (Run& run : word) {
                if (!line.runs.empty() && line.runs.back().face == run.face && line.runs.back().span == run.span) {
                    line.runs.back().text += run.text;
                    line.runs.back().width += run.width;
                } else {
                    line.runs.push_back(std::move(run));
                }
            }
            line.width += wordWidth;
            wordStart = i;
        }
        finishLine();
        at = end + 1;
    }

    // Line metrics, then the block.
    std::vector<int> ascents, heights;
    int blockWidth = 0, blockHeight = 0;
    int baseAscent = 0, baseDescent = 0;  // read now: measuring may close the font
    if (TTF_Font* baseFont = font(Face::Latin, pixelsOf(base, scale), 0)) {
        baseAscent = TTF_FontAscent(baseFont);
        baseDescent = TTF_FontDescent(baseFont);
    }
    for (Line& line : lines) {
        for (Run& run : line.runs) measure(run);  // merged runs are shaped as a whole
        line.width = 0.0f;
        int ascent = baseAscent, descent = baseDescent;
        for (const Run& run : line.runs) {
            line.width += run.width;
            if (TTF_Font* f = runFont(run)) {
                ascent = std::max(ascent, TTF_FontAscent(f));
                descent = std::min(descent, TTF_FontDescent(f));
            }
        }
        ascents.push_back(ascent);
        heights.push_back(ascent - descent);
        blockWidth = std::max(blockWidth, static_cast<int>(std::ceil(line.width)));
        blockHeight += ascent - descent;
    }
    if (blockWidth <= 0 || blockHeight <= 0) return PixelImage{};

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return PixelImage{};
    SDL_FillRect(block, nullptr, 0);
    const float alignX = alignmentFactors(request.alignment).x;
    int top = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        std::vector<Run>& runs = lines[l].runs;
        if (rightToLeft[l]) std::reverse(runs.begin(), runs.end());
        float x = (static_cast<float>(blockWidth) - lines[l].width) * alignX;
        for (const Run& run : runs) {
            TTF_Font* f = runFont(run);
            const Color& c = spans[run.span].style.color;
            SDL_Surface* text = f && !run.text.empty()
                                    ? TTF_RenderUTF8_Blended(f, run.text.c_str(),
                                                             SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)})
                                    : nullptr;
            if (text) {
                SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_NONE);
                SDL_Rect target{static_cast<int>(std::lround(x)), top + ascents[l] - TTF_FontAscent(f), text->w, text->h};
                SDL_BlitSurface(text, nullptr, block, &target);
                SDL_FreeSurface(text);
            }
            x += run.width;
        }
        top += heights[l];
    }
    PixelImage image(blockWidth, blockHeight);
    for (int y = 0; y < blockHeight; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * blockWidth * 4],
                    static_cast<const std::uint8_t*>(block->pixels) + static_cast<std::size_t>(y) * block->pitch,
                    static_cast<std::size_t>(blockWidth) * 4);
    SDL_FreeSurface(block);
    return image;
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
    impl_->rendered.clear();
    impl_->drawing.clear();
    impl_->lastFrame.clear();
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
    auto found = impl_->rendered.find(key);
    if (found == impl_->rendered.end()) {
        Impl::Entry entry = impl_->fit(request);
        entry.id = ++impl_->nextId;
        found = impl_->rendered.emplace(key, std::move(entry)).first;
    }
    found->second.used = true;
    impl_->drawing.push_back(DrawnText{std::string_view(found->first).substr(0, request.text.size()),
                                       found->second.missingGlyphs, found->second.overflows});
    if (found->second.image.width == 0) return {};
    return Rendered{&found->second.image, found->second.id};
}

int TextRenderer::missingGlyphs(std::string_view text) {
    if (!impl_->open) return static_cast<int>(Utf8::length(text));
    const std::vector<char32_t> codePoints = Utf8::decode(text);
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
    impl_->lastFrame.swap(impl_->drawing);
    impl_->drawing.clear();
    for (auto it = impl_->rendered.begin(); it != impl_->rendered.end();) {
        if (!it->second.used) {
            it = impl_->rendered.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

const std::vector<TextRenderer::DrawnText>& TextRenderer::lastFrame() const { return impl_->lastFrame; }

}  // namespace engine
