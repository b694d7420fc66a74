#pragma once
// The CPU's own drawing surface: filled triangles (a colour per corner), rects and pictures
// written straight into 32-bit pixels in memory (a window's framebuffer), cut to a clip rect.
// It fills only the pixels a shape covers, row by row, writes opaque colours without blending
// and blends the rest; SDL's own CPU renderer walks every pixel of a triangle's bounding box.
//
// Coordinates are pixels from the top-left corner, a pixel's centre at +0.5. Each pixel keeps
// a mark in its top byte: "sea" for what `clear` and the sea's own shapes left, "drawn" for
// anything else, so that moving water can be drawn over a saved picture of the shore without
// covering the land. A saved layer is a copy of every pixel, mark included.
//
// The canvas notes which parts of each row it drew since it last matched the layer (saved or
// restored) or a clear. Restoring that same layer copies back only those, and lazily: a part is
// copied when something is about to read it or draw over part of it, and not at all where an
// opaque fill covers it whole first (the UI's panels over the harbour); `settle` copies the
// rest. A clear to the colour of the clear before works the same way: only what was drawn
// since is filled again (a moving camera over open sea leaves most of the sea as it was).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/backend/PixelImage.h"
#include "platform/core/Maths.h"

namespace engine {

class PixelCanvas {
public:
    struct Corner {
        Vec2 position;  // pixels from the top-left corner
        Color color;
    };
    // Where the colour channels sit in a pixel: bit shifts of red, green and blue (0, 8 or 16);
    // the top byte is the canvas's own.
    struct Format {
        int red = 16, green = 8, blue = 0;
    };
    // Whole pixels, right and bottom edges excluded.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    // Draws into `pixels` (`pitch` pixels from one row to the next) until attached elsewhere.
    void attach(std::uint32_t* pixels, int width, int height, int pitch, Format format);
    int width() const { return width_; }
    int height() const { return height_; }

    // Every pixel to `color` (opaque), marked as sea; the clip rect does not apply. The pixels
    // must not be changed from elsewhere between two clears.
    void clear(Color color);
    void triangle(const Corner& a, const Corner& b, const Corner& c);
    // Triangles, three corners each, in order. A run of them of one colour fanning out from one
    // corner (each the next from the first corner and the last one's far corner: a circle, a
    // rect, a stroke) is filled as one convex outline where it is convex: the same pixels, a
    // span a row in place of a span a triangle.
    void triangles(std::span<const Corner> corners);
    void fillRect(Vec2 min, Vec2 max, Color color);  // min: top-left corner, pixels
    // `image` (straight alpha) stretched over the rect from `min` (top-left) to `max`, nearest
    // pixel, its colours multiplied by `tint`.
    void drawImage(const PixelImage& image, Vec2 min, Vec2 max, Color tint);
    // Drawing is cut off outside `box`; none: the whole surface.
    void setClip(const std::optional<Box>& box);
    // While on, shapes are the sea's own: drawn only over pixels still marked as sea.
    void setSeaOnly(bool on) { seaOnly_ = on; }

    // Copies every pixel into `layer`, or back from it (false when its size does not match).
    // The layer must not change between a save and the restores that follow it, nor before
    // the canvas is settled after a restore.
    void saveLayer(std::vector<std::uint32_t>& layer);
    bool restoreLayer(const std::vector<std::uint32_t>& layer);
    // Finishes a restore: call before the pixels are shown or read from elsewhere.
    void settle();
    // Gives the top byte of every pixel back to the framebuffer (opaque), for a framebuffer
    // that reads it as alpha.
    void makeOpaque();
    // What is drawn, rows from the top, opaque.
    PixelImage read();

private:
    struct Rgba {
        int r, g, b, a;  // 0..255
    };
    std::uint32_t pack(int r, int g, int b, std::uint32_t mark) const {
        return mark | static_cast<std::uint32_t>(r) << format_.red | static_cast<std::uint32_t>(g) << format_.green |
               static_cast<std::uint32_t>(b) << format_.blue;
    }
    std::uint32_t* row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_; }
    std::uint32_t blend(std::uint32_t under, Rgba over) const;
    // `over` (a packed colour) laid over `under` at `alpha` 0..255, with this draw's mark.
    std::uint32_t mix(std::uint32_t under, std::uint32_t over, int alpha) const;
    std::uint32_t mark() const;
    // `color` over every row of `box`.
    void fillSpans(const Box& box, Rgba color);
    // Hands `rows` a filler of spans, `span(y, from, to)`, that lays `color` over pixels
    // from..to-1 of row y.
    template <class Rows>
    void paintRows(Rgba color, Rows&& rows);
    // Pixels from..to of row y are about to be drawn (`covers`: each of them with an opaque
    // colour, whatever was there): brings back from the layer what they are drawn over.
    void prepare(int y, int from, int to, bool covers);
    // The columns' pixels back from the layer, or the clear.
    void copyBack(int y, std::uint64_t columns);
    // From here on the pixels match `layer` (none: no layer) and nothing is drawn since.
    void forgetDrawn(const std::uint32_t* layer);
    void fillGradientSpan(int y, int from, int to, const float* start, const float* step);
    // A convex outline of one colour (its corners in order, either way round).
    void fillConvex(std::span<const Vec2> outline, Rgba color);

    std::uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, pitch_ = 0;
    Format format_;
    Box clip_;
    bool seaOnly_ = false;
    // A bit per column of each row, kColumns to a row: set in `drawnColumns_` where it was
    // drawn since the pixels last matched the layer at `synced_` or the clear to `clearValue_`
    // (`clearSynced_`; neither: they match nothing kept), in `staleColumns_` where a restore or
    // a clear has still to copy that layer or that value back.
    static constexpr int kColumns = 64;
    int columnWidth_ = 1;  // pixels
    std::uint64_t columnReciprocal_ = std::uint64_t{1} << 32;  // 2^32 / columnWidth_, rounded up
    // The column of pixel x: x / columnWidth_ by a product, exact for any x of a row.
    int column(int x) const {
        return static_cast<int>((static_cast<std::uint64_t>(x) * columnReciprocal_) >> 32);
    }
    std::vector<std::uint64_t> drawnColumns_;
    std::vector<std::uint64_t> staleColumns_;
    bool anyStale_ = false;
    const std::uint32_t* synced_ = nullptr;
    std::vector<Vec2> outline_;  // a fan's outline
    bool clearSynced_ = false;
    std::uint32_t clearValue_ = 0;
};

}  // namespace engine
