// A face for each script, from Debian's font packages, kept open at the sizes in use.
#include "platform/backend/TextFonts.h"

#include <filesystem>

namespace engine {
using namespace typeface;
namespace {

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

constexpr int kProbeSize = 16;  // px; the size glyph coverage is asked at

}  // namespace

namespace typeface {

Script scriptOf(char32_t c) {
    if (inRange(c, 0x0600, 0x06FF) || inRange(c, 0x0750, 0x077F) || inRange(c, 0x08A0, 0x08FF) || inRange(c, 0xFB50, 0xFDFF) ||
        inRange(c, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (inRange(c, 0x0E00, 0x0E7F)) return Script::Thai;
    if (inRange(c, 0x1100, 0x11FF) || inRange(c, 0x3130, 0x318F) || inRange(c, 0xAC00, 0xD7AF)) return Script::Hangul;
    if (inRange(c, 0x3040, 0x30FF) || inRange(c, 0x31F0, 0x31FF) || inRange(c, 0xFF66, 0xFF9F)) return Script::Kana;
    if (inRange(c, 0x2E80, 0x2FDF) || inRange(c, 0x3000, 0x303F) || inRange(c, 0x3400, 0x4DBF) || inRange(c, 0x4E00, 0x9FFF) ||
        inRange(c, 0xF900, 0xFAFF) || inRange(c, 0xFF00, 0xFF65) || inRange(c, 0xFFE0, 0xFFEF) || c >= 0x20000)
        return Script::Han;
    const bool asciiLetter = inRange(c, 'A', 'Z') || inRange(c, 'a', 'z');
    if ((c < 0x80 && !asciiLetter) || inRange(c, 0xA0, 0xBF) || c == 0xD7 || c == 0xF7 || inRange(c, 0x2000, 0x206F))
        return Script::Common;
    return Script::Latin;
}

}  // namespace typeface

bool TextFonts::open(std::string& error) {
    if (open_) return true;
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    open_ = true;
    for (const FaceFonts& entry : kFaces) {
        const int f = static_cast<int>(entry.face);
        for (const FontFile& file : entry.files) {
            if (!file.path) continue;
            std::string path = file.path[0] == '/' ? file.path : std::string(kNoto) + file.path;
            std::error_code missing;
            if (!std::filesystem::exists(path, missing)) continue;
            paths_[f] = std::move(path);
            indexes_[f] = file.index;
            probes_[f] = TTF_OpenFontIndex(paths_[f].c_str(), kProbeSize, file.index);
            break;
        }
    }
    if (!probes_[static_cast<int>(Face::Latin)]) {
        error = "no Latin font (install fonts-noto-core or fonts-dejavu-core)";
        close();
        return false;
    }
    return true;
}

void TextFonts::close() {
    if (!open_) return;
    closeFonts();
    for (TTF_Font*& probe : probes_) {
        if (probe) TTF_CloseFont(probe);
        probe = nullptr;
    }
    TTF_Quit();
    open_ = false;
}

bool TextFonts::provides(Face face, char32_t c) const {
    TTF_Font* probe = probes_[static_cast<int>(face)];
    return probe && TTF_GlyphIsProvided32(probe, c);
}

Face TextFonts::choose(char32_t c, Face current, Face han) const {
    const Script script = scriptOf(c);
    // Spaces, digits and punctuation stay in the run they are in; in Arabic only spaces do,
    // so digits and Latin inside Arabic run left to right on their own.
    const bool keep = script == Script::Common && current != kNoFace && (current != Face::Arabic || isSpace(c)) &&
                      provides(current, c);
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

Face TextFonts::hanFace(const std::vector<char32_t>& text) {
    bool kana = false, hangul = false;
    for (char32_t c : text) {
        kana = kana || scriptOf(c) == Script::Kana;
        hangul = hangul || scriptOf(c) == Script::Hangul;
    }
    return kana ? Face::Japanese : hangul ? Face::Korean : Face::Chinese;
}

TTF_Font* TextFonts::font(Face face, int pixels, int style) {
    OpenFont* place = &fonts_[0];
    for (OpenFont& open : fonts_) {
        if (open.font && open.face == face && open.pixels == pixels && open.style == style) {
            open.lastUse = ++fontUses_;
            return open.font;
        }
        if (place->font && (!open.font || open.lastUse < place->lastUse)) place = &open;  // free, or used longest ago
    }
    const std::string& path = paths_[static_cast<int>(face)];
    if (path.empty()) return nullptr;
    if (place->font) TTF_CloseFont(place->font);
    *place = OpenFont{};
    TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), pixels, indexes_[static_cast<int>(face)]);
    if (!opened) return nullptr;
    TTF_SetFontStyle(opened, style);
    TTF_SetFontScriptName(opened, kFaces[static_cast<int>(face)].script);
    TTF_SetFontDirection(opened, face == Face::Arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    *place = OpenFont{opened, face, pixels, style, ++fontUses_};
    return opened;
}

void TextFonts::closeFonts() {
    for (OpenFont& open : fonts_) {
        if (open.font) TTF_CloseFont(open.font);
        open = OpenFont{};
    }
}

}  // namespace engine
