// The CPU canvas on plain memory: which pixels a shape covers, how it blends, and the sea's marks
// and saved layers that let moving water be drawn over a kept picture of the shore.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/backend/PixelCanvas.h"

using namespace engine;

namespace {

constexpr int kSide = 32;
constexpr Color kSea{0.0f, 0.2f, 0.4f, 1.0f};
constexpr Color kLand{0.9f, 0.8f, 0.5f, 1.0f};
constexpr Color kWave{0.3f, 0.6f, 0.9f, 1.0f};

struct Surface {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSide * kSide);
    PixelCanvas canvas;
    Surface() { canvas.attach(pixels.data(), kSide, kSide, kSide, {}); }
    // Red, green and blue 0..255 of the pixel at column x, row y.
    int red(int x, int y) const { return static_cast<int>((pixels[y * kSide + x] >> 16) & 0xFF); }
    int green(int x, int y) const { return static_cast<int>((pixels[y * kSide + x] >> 8) & 0xFF); }
    int blue(int x, int y) const { return static_cast<int>(pixels[y * kSide + x] & 0xFF); }
};

PixelCanvas::Corner at(float x, float y, Color color) { return PixelCanvas::Corner{Vec2(x, y), color}; }

}  // namespace

TEST(PixelCanvas, TrianglesSharingAnEdgeCoverEveryPixelOfTheirSquareOnce) {
    // Each half blends 50 % white over black: a pixel covered twice would come out lighter.
    struct Case {
        const char* name;
        Vec2 min, max;
    };
    for (const Case& c : {Case{"whole pixels", {4.0f, 4.0f}, {20.0f, 28.0f}},
                          Case{"fractional edges", {3.3f, 5.7f}, {21.6f, 17.2f}},
                          Case{"across the surface's edge", {-6.5f, 10.25f}, {40.0f, 30.5f}}}) {
        SCOPED_TRACE(c.name);
        Surface s;
        s.canvas.clear(Color{0.0f, 0.0f, 0.0f, 1.0f});
        const Color half{1.0f, 1.0f, 1.0f, 0.5f};
        const Vec2 a = c.min, b(c.max.x, c.min.y), d(c.min.x, c.max.y), e = c.max;
        s.canvas.triangle(at(a.x, a.y, half), at(b.x, b.y, half), at(e.x, e.y, half));
        s.canvas.triangle(at(a.x, a.y, half), at(e.x, e.y, half), at(d.x, d.y, half));
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                const bool inside = cx >= c.min.x && cx < c.max.x && cy >= c.min.y && cy < c.max.y;
                EXPECT_EQ(s.red(x, y), inside ? 128 : 0) << x << ", " << y;
            }
    }
}

TEST(PixelCanvas, BlendsAndGradesAsStraightAlphaAndKeepsToItsClip) {
    Surface s;
    s.canvas.clear(Color{1.0f, 0.0f, 0.0f, 1.0f});
    s.canvas.setClip(PixelCanvas::Box{0, 0, 16, kSide});
    s.canvas.fillRect(Vec2(0.0f), Vec2(static_cast<float>(kSide)), Color{0.0f, 0.0f, 1.0f, 0.25f});
    EXPECT_EQ(s.red(4, 4), 191);   // 255 × 0.75
    EXPECT_EQ(s.blue(4, 4), 64);   // 255 × 0.25
    EXPECT_EQ(s.red(20, 4), 255) << "beyond the clip";
    s.canvas.setClip(std::nullopt);

    // A triangle from black on the left to white on the right grades across its width.
    s.canvas.clear(Color{0.0f, 0.0f, 0.0f, 1.0f});
    const Color black{0.0f, 0.0f, 0.0f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
    s.canvas.triangle(at(0.0f, 0.0f, black), at(32.0f, 0.0f, white), at(0.0f, 64.0f, black));
    EXPECT_LT(s.green(2, 1), 24);
    EXPECT_NEAR(s.green(16, 1), 132, 4);  // its centre at x 16.5 of 32
    EXPECT_GT(s.green(29, 1), 230);
}

TEST(PixelCanvas, SeaShapesDrawOnlyOverTheSeaAndASavedLayerComesBackWithItsMarks) {
    Surface s;
    s.canvas.clear(kSea);
    s.canvas.fillRect(Vec2(8.0f), Vec2(24.0f), kLand);
    std::vector<std::uint32_t> layer;
    s.canvas.saveLayer(layer);

    // A wave across the whole surface: over the sea only.
    const auto wave = [&] {
        s.canvas.setSeaOnly(true);
        s.canvas.fillRect(Vec2(0.0f), Vec2(static_cast<float>(kSide)), kWave);
        s.canvas.setSeaOnly(false);
    };
    wave();
    EXPECT_EQ(s.blue(2, 2), 230) << "the open sea took the wave";
    EXPECT_EQ(s.red(16, 16), 230) << "the land kept its colour";

    // Anything drawn afterwards covers the water, and a wave no longer reaches under it.
    s.canvas.fillRect(Vec2(0.0f), Vec2(4.0f), kLand);
    s.canvas.setSeaOnly(true);
    s.canvas.fillRect(Vec2(0.0f), Vec2(static_cast<float>(kSide)), kSea);
    s.canvas.setSeaOnly(false);
    EXPECT_EQ(s.red(1, 1), 230);
    EXPECT_EQ(s.blue(6, 6), 102) << "the sea drew over its own wave";

    // The saved picture comes back whole: water and land as they were, the marks with them.
    ASSERT_TRUE(s.canvas.restoreLayer(layer));
    s.canvas.settle();
    EXPECT_EQ(s.blue(1, 1), 102);
    EXPECT_EQ(s.red(16, 16), 230);
    wave();
    EXPECT_EQ(s.blue(1, 1), 230);
    EXPECT_EQ(s.red(16, 16), 230);
    EXPECT_FALSE(s.canvas.restoreLayer(std::vector<std::uint32_t>(5))) << "a layer of another size";

    const PixelImage image = s.canvas.read();
    EXPECT_EQ(image.width, kSide);
    EXPECT_FLOAT_EQ(image.at(16, 16).a, 1.0f) << "read opaque whatever the marks";
    EXPECT_NEAR(image.at(16, 16).r, kLand.r, 0.01f);
}

namespace {

// Every kind of shape, each moved right by the draw's second argument (pixels), on a surface
// wider than 64 columns of one pixel and not a whole number of them, so that shapes start and
// end inside the parts the canvas tracks. Moved 9 pixels further each frame, a frame leaves
// parts the next one does not draw over.
constexpr int kWidth = 203, kHeight = 24;
constexpr Color kHalf{1.0f, 1.0f, 1.0f, 0.5f}, kBlack{0.0f, 0.0f, 0.0f, 1.0f};

struct MovingShape {
    const char* name;
    std::function<void(PixelCanvas&, float)> draw;
};

std::vector<MovingShape> movingShapes(const PixelImage& dot) {
    return {
        {"a blended triangle",
         [](PixelCanvas& c, float dx) {
             c.triangle(at(9.5f + dx, 2.0f, kHalf), at(61.2f + dx, 7.0f, kHalf), at(30.0f + dx, 20.0f, kHalf));
         }},
        {"a graded triangle",
         [](PixelCanvas& c, float dx) {
             c.triangle(at(150.0f - dx, 1.0f, kBlack), at(201.0f, 3.0f, kWave), at(170.0f, 23.0f, kHalf));
         }},
        {"a small opaque rect",
         [](PixelCanvas& c, float dx) { c.fillRect(Vec2(13.0f + dx, 5.0f), Vec2(14.0f + dx, 6.0f), kLand); }},
        {"opaque rects covering whole columns, then a blend over them",
         [](PixelCanvas& c, float dx) {
             c.fillRect(Vec2(30.0f + dx, 0.0f), Vec2(110.0f + dx, 12.0f), kWave);
             c.fillRect(Vec2(160.0f + dx, 8.0f), Vec2(kWidth, 20.0f), kWave);
             c.fillRect(Vec2(50.0f, 6.0f), Vec2(90.0f, 9.0f), kHalf);
         }},
        {"a wave over the sea",
         [](PixelCanvas& c, float dx) {
             c.setSeaOnly(true);
             c.fillRect(Vec2(dx, 0.0f), Vec2(kWidth, kHeight), kWave);
             c.setSeaOnly(false);
         }},
        {"a picture",
         [&dot](PixelCanvas& c, float dx) {
             c.drawImage(dot, Vec2(180.0f + dx * 0.5f, 10.0f), Vec2(203.0f, 18.0f), Color{});
         }},
        {"a clear", [](PixelCanvas& c, float) { c.clear(kBlack); }},
    };
}

PixelImage dotPicture() {
    PixelImage dot(2, 2);
    for (std::size_t i = 0; i < dot.rgba.size(); ++i) dot.rgba[i] = static_cast<std::uint8_t>(60 + i * 20);
    return dot;
}

// What `shape` moved by `dx` shows over a fresh copy of `under` (none: a fresh clear to the sea).
std::vector<std::uint32_t> freshly(const std::vector<std::uint32_t>* under, const MovingShape& shape, float dx) {
    std::vector<std::uint32_t> pixels = under ? *under : std::vector<std::uint32_t>(kWidth * kHeight);
    PixelCanvas canvas;
    canvas.attach(pixels.data(), kWidth, kHeight, kWidth, {});
    if (!under) canvas.clear(kSea);
    shape.draw(canvas, dx);
    canvas.settle();
    return pixels;
}

}  // namespace

TEST(PixelCanvas, ARestoredLayerWithTheNextFrameDrawnOverItIsWhatAFreshCopyWouldShow) {
    const PixelImage dot = dotPicture();
    for (const MovingShape& c : movingShapes(dot)) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        PixelCanvas canvas;
        canvas.attach(pixels.data(), kWidth, kHeight, kWidth, {});
        canvas.clear(kSea);
        canvas.fillRect(Vec2(40.0f, 4.0f), Vec2(120.0f, 20.0f), kLand);
        std::vector<std::uint32_t> layer;
        canvas.saveLayer(layer);
        c.draw(canvas, 0.0f);
        ASSERT_NE(pixels, layer) << "it draws something";
        for (int frame = 1; frame <= 3; ++frame) {
            ASSERT_TRUE(canvas.restoreLayer(layer));
            c.draw(canvas, 9.0f * static_cast<float>(frame));
            canvas.settle();
            EXPECT_EQ(pixels, freshly(&layer, c, 9.0f * static_cast<float>(frame))) << "frame " << frame;
        }
        ASSERT_TRUE(canvas.restoreLayer(layer));
        canvas.settle();
        EXPECT_EQ(pixels, layer) << "restored with nothing drawn";

        // Another picture saved in between: the first comes back whole.
        canvas.fillRect(Vec2(0.0f), Vec2(kWidth, kHeight), kHalf);
        std::vector<std::uint32_t> other;
        canvas.saveLayer(other);
        c.draw(canvas, 0.0f);
        ASSERT_TRUE(canvas.restoreLayer(layer));
        canvas.settle();
        EXPECT_EQ(pixels, layer) << "after another layer";
    }
}

TEST(PixelCanvas, AClearToTheColourOfTheClearBeforeShowsWhatAFreshClearWould) {
    // Only what the frame before drew is cleared again: the rest must already be the sea.
    const PixelImage dot = dotPicture();
    for (const MovingShape& c : movingShapes(dot)) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        PixelCanvas canvas;
        canvas.attach(pixels.data(), kWidth, kHeight, kWidth, {});
        for (int frame = 0; frame <= 4; ++frame) {
            canvas.clear(frame == 3 ? kLand : kSea);  // another colour in between
            const float dx = 9.0f * static_cast<float>(frame);
            c.draw(canvas, dx);
            canvas.settle();
            if (frame != 3) {
                EXPECT_EQ(pixels, freshly(nullptr, c, dx)) << "frame " << frame;
            }
        }
        // A layer restored in between: the next clear covers all of it.
        const std::vector<std::uint32_t> layer(kWidth * kHeight, 0xFF123456u);
        ASSERT_TRUE(canvas.restoreLayer(layer));
        canvas.clear(kSea);
        c.draw(canvas, 0.0f);
        canvas.settle();
        EXPECT_EQ(pixels, freshly(nullptr, c, 0.0f)) << "after a restore";
    }
}

TEST(PixelCanvas, AFanOfOneColourFillsTheSamePixelsAsItsTriangles) {
    // Each fan's triangles from its first corner, as a circle, a rect or a stroke is drawn.
    const auto fan = [](std::vector<Vec2> outline, Color color) {
        std::vector<PixelCanvas::Corner> corners;
        for (std::size_t i = 1; i + 1 < outline.size(); ++i)
            for (const Vec2 p : {outline[0], outline[i], outline[i + 1]}) corners.push_back(at(p.x, p.y, color));
        return corners;
    };
    std::vector<Vec2> disc;
    for (int i = 0; i < 24; ++i) {
        const float angle = 0.2618f * static_cast<float>(i);
        disc.emplace_back(16.3f + 11.7f * std::cos(angle), 15.8f + 13.1f * std::sin(angle));
    }
    const Color shaded{0.5f, 0.5f, 0.5f, 1.0f};
    struct Case {
        const char* name;
        std::vector<PixelCanvas::Corner> corners;
    };
    const Case cases[] = {
        {"a disc, blended", fan(disc, kHalf)},
        {"a disc across the surface's edge", fan({{-5.2f, 3.1f}, {20.4f, -4.0f}, {40.0f, 12.5f}, {9.7f, 36.0f}}, kLand)},
        {"a stroke", fan({{3.2f, 4.1f}, {27.5f, 22.9f}, {26.1f, 24.6f}, {1.8f, 5.9f}}, kHalf)},
        {"a concave outline", fan({{16.0f, 16.0f}, {2.0f, 2.0f}, {30.0f, 3.0f}, {17.0f, 15.0f}, {29.0f, 30.0f}}, kHalf)},
        {"two colours", [&] {
             auto corners = fan(disc, kHalf);
             corners[7].color = corners[8].color = shaded;
             return corners;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface together, apart;
        for (Surface* s : {&together, &apart}) {
            s->canvas.clear(kSea);
            s->canvas.setClip(PixelCanvas::Box{1, 0, 31, 30});
        }
        together.canvas.triangles(c.corners);
        for (std::size_t i = 0; i + 2 < c.corners.size(); i += 3)
            apart.canvas.triangle(c.corners[i], c.corners[i + 1], c.corners[i + 2]);
        together.canvas.settle();
        apart.canvas.settle();
        EXPECT_EQ(together.pixels, apart.pixels);
        EXPECT_NE(together.pixels, std::vector<std::uint32_t>(kSide * kSide, together.pixels[0])) << "it draws";
    }
}
