// Shapes and pictures filled on the CPU.
#include "platform/backend/PixelCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr std::uint32_t kMarkMask = 0xFF000000u;
constexpr std::uint32_t kSea = 0x00000000u;
constexpr std::uint32_t kDrawn = 0xFF000000u;

int channel(float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// x / 255 rounded, for x in 0..255 × 255.
int divide255(int x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The first pixel whose centre lies at or beyond `edge`, held within lo..hi (NaN gives lo):
// the ceiling of edge - 0.5, from truncation (held within lo..hi first, it fits an int), as
// std::ceil without SSE4.1 is a long way round, taken twice for every row of every shape; and
// without a branch, as the rows of small shapes leave nothing to predict.
int firstPixel(float edge, int lo, int hi) {
    const float low = static_cast<float>(lo), high = static_cast<float>(hi);
    float v = edge - 0.5f;
    v = v > low ? v : low;
    v = v < high ? v : high;
    const int truncated = static_cast<int>(v);
    return truncated + (static_cast<float>(truncated) < v ? 1 : 0);
}

// One colour laid over pixels at one alpha, two channels at a time: the outer bytes in one
// word and the middle one in another, each channel with room for its product in 16 bits.
// Runs of pixels go four at a time where the processor has 128-bit integer lanes, with the same
// sums per channel, so every pixel comes out as it would one at a time.
struct Blender {
    static constexpr std::uint32_t kOuter = 0x00FF00FFu, kMiddle = 0x0000FF00u;
    std::uint32_t outer, middle, keep, mark;

    Blender(std::uint32_t over, int alpha, std::uint32_t markBits)
        : outer((over & kOuter) * static_cast<std::uint32_t>(alpha) + 0x00800080u),
          middle(((over & kMiddle) >> 8) * static_cast<std::uint32_t>(alpha) + 0x80u),
          keep(255u - static_cast<std::uint32_t>(alpha)),
          mark(markBits) {}
    std::uint32_t operator()(std::uint32_t under) const {
        std::uint32_t o = outer + (under & kOuter) * keep;
        o = ((o + ((o >> 8) & kOuter)) >> 8) & kOuter;
        std::uint32_t m = middle + ((under & kMiddle) >> 8) * keep;
        m = (m + (m >> 8)) & kMiddle;
        return o | m | mark;
    }
    // Over every pixel from `p` to `end`; with `seaOnly`, over those still marked as sea alone.
    void span(std::uint32_t* p, std::uint32_t* end, bool seaOnly) const {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        // Per 16-bit lane, two pixels' channels: blue, green, red and the mark's byte (left at 0).
        const __m128i keeps = _mm_set1_epi16(static_cast<short>(keep));
        const auto lane = [](std::uint32_t sum) { return static_cast<short>(sum & 0xFFFFu); };
        const __m128i adds = _mm_setr_epi16(lane(outer), lane(middle), lane(outer >> 16), 0, lane(outer), lane(middle),
                                            lane(outer >> 16), 0);
        const __m128i colours = _mm_set1_epi32(static_cast<int>(~kMarkMask));
        const __m128i marks = _mm_set1_epi32(static_cast<int>(mark));
        const __m128i markMask = _mm_set1_epi32(static_cast<int>(kMarkMask));
        const auto half = [&](__m128i channels) {
            const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(channels, keeps), adds);
            return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
        };
        for (; end - p >= 4; p += 4) {
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i mixed =
                _mm_packus_epi16(half(_mm_unpacklo_epi8(under, zero)), half(_mm_unpackhi_epi8(under, zero)));
            __m128i out = _mm_or_si128(_mm_and_si128(mixed, colours), marks);
            if (seaOnly) {
                const __m128i sea = _mm_cmpeq_epi32(_mm_and_si128(under, markMask), zero);
                out = _mm_or_si128(_mm_and_si128(sea, out), _mm_andnot_si128(sea, under));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
        }
#endif
        for (; p < end; ++p)
            if (!seaOnly || (*p & kMarkMask) == kSea) *p = (*this)(*p);
    }
};

// `value` into every pixel from `p` to `end`; with `seaOnly`, into those still marked as sea alone.
void fill(std::uint32_t* p, std::uint32_t* end, std::uint32_t value, bool seaOnly) {
#if defined(__SSE2__)
    const __m128i values = _mm_set1_epi32(static_cast<int>(value));
    const __m128i markMask = _mm_set1_epi32(static_cast<int>(kMarkMask));
    const __m128i zero = _mm_setzero_si128();
    for (; end - p >= 4; p += 4) {
        __m128i out = values;
        if (seaOnly) {
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i sea = _mm_cmpeq_epi32(_mm_and_si128(under, markMask), zero);
            out = _mm_or_si128(_mm_and_si128(sea, values), _mm_andnot_si128(sea, under));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
#endif
    for (; p < end; ++p)
        if (!seaOnly || (*p & kMarkMask) == kSea) *p = value;
}

// Hands every row of the triangle with corners `a`, `b`, `c` (sorted from the top) that holds a
// pixel centre inside it and the clip box to `span(y, from, to)`, pixels from..to-1.
template <class Span>
void eachRow(Vec2 a, Vec2 b, Vec2 c, const PixelCanvas::Box& clip, Span&& span) {
    const int top = firstPixel(a.y, clip.top, clip.bottom);
    const int bottom = firstPixel(c.y, clip.top, clip.bottom);
    if (top >= bottom) return;
    // Wholly to one side of the clip box (by a pixel's margin, for the rounding along the edges).
    if (std::max({a.x, b.x, c.x}) < static_cast<float>(clip.left) ||
        std::min({a.x, b.x, c.x}) > static_cast<float>(clip.right) + 1.0f)
        return;
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
    for (int y = top; y < bottom; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float onLong = a.x + (centre - a.y) * longSlope;
        const float onShort = centre < b.y ? a.x + (centre - a.y) * upperSlope : b.x + (centre - b.y) * lowerSlope;
        const int from = firstPixel(std::min(onLong, onShort), clip.left, clip.right);
        const int to = firstPixel(std::max(onLong, onShort), clip.left, clip.right);
        if (from < to) span(y, from, to);
    }
}

float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

// Whether the closed outline is convex: it turns one way only, and goes down once and up once.
bool isConvex(std::span<const Vec2> outline) {
    const std::size_t n = outline.size();
    bool left = false, right = false;
    int reversals = 0;
    float firstStep = 0.0f, lastStep = 0.0f;  // down the screen, of the first and the last edge not level
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i], b = outline[i + 1 < n ? i + 1 : i + 1 - n], c = outline[i + 2 < n ? i + 2 : i + 2 - n];
        const float t = turn(a, b, c);
        if (!std::isfinite(t)) return false;
        left = left || t > 0.0f;
        right = right || t < 0.0f;
        if (const float step = b.y - a.y; step != 0.0f) {
            if (firstStep == 0.0f) firstStep = step;
            else if ((step > 0.0f) != (lastStep > 0.0f)) ++reversals;
            lastStep = step;
        }
    }
    if ((firstStep > 0.0f) != (lastStep > 0.0f)) ++reversals;  // round from the last edge to the first
    return !(left && right) && reversals <= 2;
}

}  // namespace

void PixelCanvas::attach(std::uint32_t* pixels, int width, int height, int pitch, Format format) {
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    format_ = format;
    clip_ = Box{0, 0, width, height};
    columnWidth_ = std::max(1, (width + kColumns - 1) / kColumns);
    columnReciprocal_ = ((std::uint64_t{1} << 32) + static_cast<std::uint64_t>(columnWidth_) - 1) /
                        static_cast<std::uint64_t>(columnWidth_);
    drawnColumns_.assign(static_cast<std::size_t>(std::max(height, 0)), std::uint64_t{0});
    staleColumns_.assign(drawnColumns_.size(), std::uint64_t{0});
    anyStale_ = false;
    synced_ = nullptr;
    clearSynced_ = false;
}

void PixelCanvas::forgetDrawn(const std::uint32_t* layer) {
    std::fill(drawnColumns_.begin(), drawnColumns_.end(), std::uint64_t{0});
    synced_ = layer;
    clearSynced_ = false;
}

void PixelCanvas::copyBack(int y, std::uint64_t columns) {
    const std::uint32_t* saved = synced_ ? synced_ + static_cast<std::size_t>(y) * width_ : nullptr;
    // Each run of columns in one copy.
    while (columns != 0) {
        const int first = std::countr_zero(columns);
        const int count = std::countr_one(columns >> first);
        columns = first + count >= kColumns ? 0u : columns & (~std::uint64_t{0} << (first + count));
        const int from = first * columnWidth_, to = std::min(width_, (first + count) * columnWidth_);
        if (from >= to) continue;
        if (saved) std::memcpy(row(y) + from, saved + from, sizeof(std::uint32_t) * (to - from));
        else fill(row(y) + from, row(y) + to, clearValue_, false);
    }
}

void PixelCanvas::prepare(int y, int from, int to, bool covers) {
    if (!synced_ && !clearSynced_) return;  // nothing kept to match: nothing to note or bring back
    const auto at = static_cast<std::size_t>(y);
    const auto columns = [](int first, int end) {  // first..end-1
        return first >= end ? std::uint64_t{0} : (~std::uint64_t{0} >> (kColumns - (end - first))) << first;
    };
    const std::uint64_t touched = columns(column(from), column(to - 1) + 1);
    drawnColumns_[at] |= touched;
    std::uint64_t& stale = staleColumns_[at];
    if ((stale & touched) == 0) return;
    if (covers) {
        // Columns the span covers whole need nothing of the layer (the last may be narrower).
        const int end = to == width_ ? kColumns : column(to);
        stale &= ~columns(column(from + columnWidth_ - 1), end);
    }
    copyBack(y, stale & touched);
    stale &= ~touched;
}

void PixelCanvas::settle() {
    if (!anyStale_) return;
    for (int y = 0; y < height_; ++y) {
        std::uint64_t& stale = staleColumns_[static_cast<std::size_t>(y)];
        if (stale != 0) copyBack(y, stale);
        stale = 0;
    }
    anyStale_ = false;
}

std::uint32_t PixelCanvas::mark() const { return seaOnly_ ? kSea : kDrawn; }

void PixelCanvas::clear(Color color) {
    const std::uint32_t value = pack(channel(color.r), channel(color.g), channel(color.b), kSea);
    if (clearSynced_ && clearValue_ == value) {
        for (std::size_t y = 0; y < drawnColumns_.size(); ++y) staleColumns_[y] |= drawnColumns_[y];
        anyStale_ = true;
    } else {
        for (int y = 0; y < height_; ++y) fill(row(y), row(y) + width_, value, false);
        std::fill(staleColumns_.begin(), staleColumns_.end(), std::uint64_t{0});
        anyStale_ = false;
    }
    forgetDrawn(nullptr);
    clearSynced_ = true;
    clearValue_ = value;
}

void PixelCanvas::setClip(const std::optional<Box>& box) {
    if (!box) {
        clip_ = Box{0, 0, width_, height_};
        return;
    }
    clip_ = Box{std::clamp(box->left, 0, width_), std::clamp(box->top, 0, height_), std::clamp(box->right, 0, width_),
                std::clamp(box->bottom, 0, height_)};
}

std::uint32_t PixelCanvas::blend(std::uint32_t under, Rgba over) const {
    return mix(under, pack(over.r, over.g, over.b, 0), over.a);
}

std::uint32_t PixelCanvas::mix(std::uint32_t under, std::uint32_t over, int alpha) const {
    return Blender(over, alpha, mark())(under);
}

void PixelCanvas::fillSpans(const Box& box, Rgba color) {
    if (box.left >= box.right || color.a <= 0) return;
    paintRows(color, [&](auto&& span) {
        for (int y = box.top; y < box.bottom; ++y) span(y, box.left, box.right);
    });
}

template <class Rows>
void PixelCanvas::paintRows(Rgba color, Rows&& rows) {
    const bool opaque = color.a >= 255;
    const bool covers = opaque && !seaOnly_;
    const std::uint32_t value = pack(color.r, color.g, color.b, mark());
    const Blender blender(pack(color.r, color.g, color.b, 0), color.a, mark());
    const bool seaOnly = seaOnly_;
    rows([&](int y, int from, int to) {
        prepare(y, from, to, covers);
        if (opaque) fill(row(y) + from, row(y) + to, value, seaOnly);
        else blender.span(row(y) + from, row(y) + to, seaOnly);
    });
}

void PixelCanvas::fillGradientSpan(int y, int from, int to, const float* start, const float* step) {
    float c[4] = {start[0], start[1], start[2], start[3]};
    prepare(y, from, to, false);
    std::uint32_t* p = row(y);
    for (int x = from; x < to; ++x) {
        const Rgba color{std::clamp(static_cast<int>(c[0]), 0, 255), std::clamp(static_cast<int>(c[1]), 0, 255),
                         std::clamp(static_cast<int>(c[2]), 0, 255), std::clamp(static_cast<int>(c[3]), 0, 255)};
        for (int k = 0; k < 4; ++k) c[k] += step[k];
        if (seaOnly_ && (p[x] & kMarkMask) != kSea) continue;
        if (color.a >= 255) p[x] = pack(color.r, color.g, color.b, mark());
        else if (color.a > 0) p[x] = blend(p[x], color);
    }
}

void PixelCanvas::triangle(const Corner& first, const Corner& second, const Corner& third) {
    if (!pixels_) return;
    const Corner* a = &first;
    const Corner* b = &second;
    const Corner* c = &third;
    if (b->position.y < a->position.y) std::swap(a, b);
    if (c->position.y < a->position.y) std::swap(a, c);
    if (c->position.y < b->position.y) std::swap(b, c);
    const Vec2 pa = a->position, pb = b->position, pc = c->position;
    const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    if (!(std::abs(area) > 0.0f)) return;  // flat, or not a number

    const Color ca = a->color, cb = b->color, cc = c->color;
    if (ca == cb && cb == cc) {
        const Rgba flat{channel(ca.r), channel(ca.g), channel(ca.b), channel(ca.a)};
        if (flat.a <= 0) return;
        paintRows(flat, [&](auto&& span) { eachRow(pa, pb, pc, clip_, span); });
        return;
    }
    // Colour planes over the screen, 0..255 a channel: value = at + dx·(x - pa.x) + dy·(y - pa.y).
    float at[4] = {}, dx[4] = {}, dy[4] = {};
    const float va[4] = {ca.r, ca.g, ca.b, ca.a}, vb[4] = {cb.r, cb.g, cb.b, cb.a}, vc[4] = {cc.r, cc.g, cc.b, cc.a};
    for (int k = 0; k < 4; ++k) {
        const float db = (vb[k] - va[k]) * 255.0f, dc = (vc[k] - va[k]) * 255.0f;
        at[k] = va[k] * 255.0f;
        dx[k] = (db * (pc.y - pa.y) - dc * (pb.y - pa.y)) / area;
        dy[k] = (dc * (pb.x - pa.x) - db * (pc.x - pa.x)) / area;
    }
    eachRow(pa, pb, pc, clip_, [&](int y, int from, int to) {
        const float centre = static_cast<float>(y) + 0.5f;
        float start[4];
        for (int k = 0; k < 4; ++k)
            start[k] = at[k] + dx[k] * (static_cast<float>(from) + 0.5f - pa.x) + dy[k] * (centre - pa.y) + 0.5f;
        fillGradientSpan(y, from, to, start, dx);
    });
}

void PixelCanvas::triangles(std::span<const Corner> corners) {
    for (std::size_t i = 0; i + 2 < corners.size();) {
        const Corner& first = corners[i];
        const auto sameColour = [&](std::size_t k) { return corners[k].color == first.color; };
        std::size_t end = i + 3;
        if (sameColour(i + 1) && sameColour(i + 2))
            while (end + 2 < corners.size() && corners[end].position == first.position &&
                   corners[end + 1].position == corners[end - 1].position && sameColour(end + 1) &&
                   sameColour(end + 2) && sameColour(end))
                end += 3;
        outline_.clear();
        if (end - i > 3) {
            outline_.push_back(first.position);
            outline_.push_back(corners[i + 1].position);
            for (std::size_t k = i + 2; k < end; k += 3) outline_.push_back(corners[k].position);
        }
        const Color c = first.color;
        if (pixels_ && !outline_.empty() && isConvex(outline_)) {
            fillConvex(outline_, Rgba{channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
        } else {
            for (std::size_t k = i; k < end; k += 3) triangle(corners[k], corners[k + 1], corners[k + 2]);
        }
        i = end;
    }
}

void PixelCanvas::fillConvex(std::span<const Vec2> outline, Rgba color) {
    if (color.a <= 0) return;
    const std::size_t n = outline.size();
    std::size_t topmost = 0;
    float left = outline[0].x, right = outline[0].x;
    for (std::size_t k = 1; k < n; ++k) {
        if (outline[k].y < outline[topmost].y) topmost = k;
        left = std::min(left, outline[k].x);
        right = std::max(right, outline[k].x);
    }
    if (right < static_cast<float>(clip_.left) || left > static_cast<float>(clip_.right) + 1.0f) return;
    // Two chains down from the top corner, one each way round; each edge reckoned from its upper
    // end as a triangle's are, so that the outline's pixels are its fan's.
    struct Chain {
        std::span<const Vec2> outline;
        std::size_t at;   // the upper end of the current edge
        int step;         // +1 or -1 round the outline
        float slope = 0.0f;
        std::size_t sloped = static_cast<std::size_t>(-1);  // the edge `slope` is of
        std::size_t walked = 0;
        std::size_t next() const {
            if (step > 0) return at + 1 == outline.size() ? 0 : at + 1;
            return at == 0 ? outline.size() - 1 : at - 1;
        }
        // Moves on to the edge that holds `centre`; false past the bottom.
        bool reach(float centre) {
            while (!(centre < outline[next()].y)) {
                at = next();
                if (++walked >= outline.size()) return false;
            }
            if (sloped != at) {
                const Vec2 top = outline[at], bottom = outline[next()];
                slope = (bottom.x - top.x) / (bottom.y - top.y);
                sloped = at;
            }
            return true;
        }
        float x(float centre) const { return outline[at].x + (centre - outline[at].y) * slope; }
    };
    float lowest = outline[0].y;
    for (const Vec2& p : outline) lowest = std::max(lowest, p.y);
    const int top = firstPixel(outline[topmost].y, clip_.top, clip_.bottom);
    const int bottom = firstPixel(lowest, clip_.top, clip_.bottom);
    Chain a{outline, topmost, 1}, b{outline, topmost, -1};
    paintRows(color, [&](auto&& span) {
        for (int y = top; y < bottom; ++y) {
            const float centre = static_cast<float>(y) + 0.5f;
            if (!a.reach(centre) || !b.reach(centre)) return;
            const float onA = a.x(centre), onB = b.x(centre);
            const int from = firstPixel(std::min(onA, onB), clip_.left, clip_.right);
            const int to = firstPixel(std::max(onA, onB), clip_.left, clip_.right);
            if (from < to) span(y, from, to);
        }
    });
}

void PixelCanvas::fillRect(Vec2 min, Vec2 max, Color color) {
    if (!pixels_) return;
    const int left = firstPixel(min.x, clip_.left, clip_.right), right = firstPixel(max.x, clip_.left, clip_.right);
    const int top = firstPixel(min.y, clip_.top, clip_.bottom), bottom = firstPixel(max.y, clip_.top, clip_.bottom);
    fillSpans(Box{left, top, right, bottom}, Rgba{channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
}

void PixelCanvas::drawImage(const PixelImage& image, Vec2 min, Vec2 max, Color tint) {
    if (!pixels_ || image.width <= 0 || image.height <= 0 || !(max.x > min.x) || !(max.y > min.y)) return;
    const int left = firstPixel(min.x, clip_.left, clip_.right), right = firstPixel(max.x, clip_.left, clip_.right);
    const int top = firstPixel(min.y, clip_.top, clip_.bottom), bottom = firstPixel(max.y, clip_.top, clip_.bottom);
    const Rgba mul{channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)};
    const bool plain = mul.r == 255 && mul.g == 255 && mul.b == 255 && mul.a == 255;  // most texts
    const float stepX = static_cast<float>(image.width) / (max.x - min.x);
    const float stepY = static_cast<float>(image.height) / (max.y - min.y);
    if (left >= right) return;
    const int originX = static_cast<int>(min.x);
    const bool unstretched = stepX == 1.0f && static_cast<float>(originX) == min.x && left >= originX &&
                             right <= originX + image.width;
    for (int y = top; y < bottom; ++y) {
        prepare(y, left, right, false);
        const int sy = std::clamp(static_cast<int>((static_cast<float>(y) + 0.5f - min.y) * stepY), 0, image.height - 1);
        const std::uint8_t* source = image.rgba.data() + static_cast<std::size_t>(sy) * image.width * 4;
        std::uint32_t* p = row(y);
        for (int x = left; x < right; ++x) {
            // A picture drawn pixel for pixel from a whole pixel (every text) needs no stepping.
            const int sx = unstretched ? x - originX
                                       : std::clamp(static_cast<int>((static_cast<float>(x) + 0.5f - min.x) * stepX), 0,
                                                    image.width - 1);
            const std::uint8_t* s = source + sx * 4;
            if (s[3] == 0) continue;
            const Rgba over = plain ? Rgba{s[0], s[1], s[2], s[3]}
                                    : Rgba{divide255(s[0] * mul.r), divide255(s[1] * mul.g), divide255(s[2] * mul.b),
                                           divide255(s[3] * mul.a)};
            if (over.a >= 255) p[x] = pack(over.r, over.g, over.b, kDrawn);
            else if (over.a > 0) p[x] = blend(p[x], over);
        }
    }
}

void PixelCanvas::saveLayer(std::vector<std::uint32_t>& layer) {
    settle();
    layer.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(layer.data() + static_cast<std::size_t>(y) * width_, row(y), sizeof(std::uint32_t) * width_);
    forgetDrawn(layer.data());
}

bool PixelCanvas::restoreLayer(const std::vector<std::uint32_t>& layer) {
    if (!pixels_ || layer.size() != static_cast<std::size_t>(width_) * height_) return false;
    if (synced_ != layer.data()) {
        settle();
        for (int y = 0; y < height_; ++y)
            std::memcpy(row(y), layer.data() + static_cast<std::size_t>(y) * width_, sizeof(std::uint32_t) * width_);
    } else {
        for (std::size_t y = 0; y < drawnColumns_.size(); ++y) staleColumns_[y] |= drawnColumns_[y];
        anyStale_ = true;
    }
    forgetDrawn(layer.data());
    return true;
}

void PixelCanvas::makeOpaque() {
    settle();
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* p = row(y);
        for (int x = 0; x < width_; ++x) p[x] |= kMarkMask;
    }
    forgetDrawn(nullptr);
}

PixelImage PixelCanvas::read() {
    settle();
    PixelImage image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* p = row(y);
        std::uint8_t* out = image.rgba.data() + static_cast<std::size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x, out += 4) {
            out[0] = static_cast<std::uint8_t>(p[x] >> format_.red);
            out[1] = static_cast<std::uint8_t>(p[x] >> format_.green);
            out[2] = static_cast<std::uint8_t>(p[x] >> format_.blue);
            out[3] = 255;
        }
    }
    return image;
}

}  // namespace engine
