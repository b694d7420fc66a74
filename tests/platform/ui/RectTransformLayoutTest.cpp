// Where a UI object's rect lands on the screen: anchors, pivot, anchored position and size
// against the canvas's reference resolution, the scale of its parents and a layout group.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

RectTransform& addRect(World& world, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                       Vec2 size) {
    auto& rect = world.createObject("rect", &parent).addComponent<RectTransform>();
    rect.setAnchorMin(anchorMin);
    rect.setAnchorMax(anchorMax);
    rect.setPivot(pivot);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return rect;
}

// A 400 × 100 row in the canvas's lower-left corner: 6 units of padding on the left, 10 between
// children, centred vertically.
RectTransform& addRow(World& world, Transform& canvas) {
    const Vec2 zero(0.0f);
    RectTransform& row = addRect(world, canvas, zero, zero, zero, zero, {400, 100});
    auto& group = row.gameObject().addComponent<HorizontalLayoutGroup>();
    group.setSpacing(10.0f);
    group.setPadding({.left = 6.0f});
    group.setChildAlignment(Alignment::MiddleLeft);
    return row;
}

// One layout and the pixels it must cover. The layout is held as a function because its world and
// canvas exist only once the loop reaches the case.
struct Case {
    const char* name;
    Vec2 screen;
    // 0 takes the scale from the width and 1 from the height. A 1600 × 600 screen gives 1600 /
    // 1600 = 1 or 600 / 1200 = 0.5, so the same 100-unit square covers 100 or 50 pixels.
    float match;  // of the 1600 × 1200 canvas
    std::function<RectTransform&(World&, Transform& canvas)> build;
    Rect expected;  // pixels from the lower-left corner
};

TEST(RectTransformLayout, RectsLandWhereAnchorsPivotAndReferenceResolutionPutThem) {
    const Vec2 half(0.5f), zero(0.0f), one(1.0f);
    const Case cases[] = {
        {"centred, at half scale", {800, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& { return addRect(w, c, half, half, half, zero, {100, 50}); },
         {{375, 287.5f}, {425, 312.5f}}},
        {"lower-left anchor and pivot, offset", {800, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& { return addRect(w, c, zero, zero, zero, {10, 20}, {100, 100}); },
         {{5, 10}, {55, 60}}},
        {"upper-right anchor and pivot, inset", {800, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& { return addRect(w, c, one, one, one, {-10, -10}, {200, 100}); },
         {{695, 545}, {795, 595}}},
        {"stretched with 20-unit margins", {800, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& { return addRect(w, c, zero, one, half, zero, {-40, -40}); },
         {{10, 10}, {790, 590}}},
        {"top bar: stretched along the top edge, pivot on that edge, 10 units down", {800, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& {
             return addRect(w, c, {0.0f, 1.0f}, one, {0.5f, 1.0f}, {0.0f, -10.0f}, {-40.0f, 100.0f});
         },
         {{10, 545}, {790, 595}}},
        {"wide screen scaled by width", {1600, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& { return addRect(w, c, zero, zero, zero, zero, {100, 100}); },
         {{0, 0}, {100, 100}}},
        {"wide screen scaled by height", {1600, 600}, 1.0f,
         [&](World& w, Transform& c) -> RectTransform& { return addRect(w, c, zero, zero, zero, zero, {100, 100}); },
         {{0, 0}, {50, 50}}},
        {"inside a parent scaled twice about its centre", {800, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& {
             RectTransform& parent = addRect(w, c, half, half, half, zero, {200, 200});
             parent.transform().setLocalScale(Vec3(2.0f));
             return addRect(w, parent.transform(), zero, zero, zero, zero, {20, 20});
         },
         {{300, 200}, {320, 220}}},
        {"second in a row with padding and spacing", {800, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& {
             RectTransform& row = addRow(w, c);
             addRect(w, row.transform(), half, half, half, {999, 999}, {100, 40});
             return addRect(w, row.transform(), half, half, half, {999, 999}, {50, 60});
         },
         // canvas x 6 + 100 + 10 = 116 .. 166, y (100 - 60) / 2 = 20 .. 80
         {{58, 10}, {83, 40}}},
        {"after a row that takes its children's width, in a row", {800, 600}, 0.0f,
         [&](World& w, Transform& c) -> RectTransform& {
             RectTransform& row = addRow(w, c);
             RectTransform& fitted = addRect(w, row.transform(), half, half, half, zero, {0, 40});
             auto& fit = fitted.gameObject().addComponent<HorizontalLayoutGroup>();
             fit.setFitWidthToChildren(true);
             fit.setSpacing(2.0f);
             addRect(w, fitted.transform(), zero, zero, zero, zero, {30, 30});
             addRect(w, fitted.transform(), zero, zero, zero, zero, {40, 40});
             return addRect(w, row.transform(), half, half, half, {999, 999}, {50, 60});
         },
         // canvas x 6 + (30 + 2 + 40) + 10 = 88 .. 138, y 20 .. 80
         {{44, 10}, {69, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.device().setScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        GameObject& canvasObject = world.createObject("Canvas");
        auto& canvas = canvasObject.addComponent<Canvas>();
        canvas.referenceResolution = Vec2(1600.0f, 1200.0f);
        canvas.matchWidthOrHeight = c.match;
        const Rect rect = c.build(world, canvasObject.transform()).screenRect();
        EXPECT_NEAR(rect.min.x, c.expected.min.x, 1e-3f);
        EXPECT_NEAR(rect.min.y, c.expected.min.y, 1e-3f);
        EXPECT_NEAR(rect.max.x, c.expected.max.x, 1e-3f);
        EXPECT_NEAR(rect.max.y, c.expected.max.y, 1e-3f);
    }
}

}  // namespace
