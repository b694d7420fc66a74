// The layout keeps what it works out between queries: after any change a placement depends on,
// every rect lands exactly where a layout that never saw the old state puts it, and the walk
// the drawing and the pointer use agrees with the queries.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

using namespace engine;

namespace {

RectTransform& addRect(World& world, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rect = world.createObject("rect", &parent).addComponent<RectTransform>();
    rect.setAnchorMin(anchor);
    rect.setAnchorMax(anchor);
    rect.setPivot(anchor);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return rect;
}

// A canvas with a row of three, a box with a child and a plain object holding a rect, and a
// row that takes its children's width, centred on its pivot.
struct Scene {
    Canvas* canvas;
    HorizontalLayoutGroup* row;
    RectTransform *rowRect, *first, *second, *third, *box, *inBox, *fitted, *fittedChild;
    GameObject* plain;
    std::vector<RectTransform*> rects;

    explicit Scene(World& world) {
        world.device().setScreenSize(800, 600);
        GameObject& canvasObject = world.createObject("Canvas");
        canvas = &canvasObject.addComponent<Canvas>();
        canvas->referenceResolution = Vec2(1600.0f, 1000.0f);  // wider than the screen
        Transform& root = canvasObject.transform();
        const Vec2 zero(0.0f), half(0.5f);
        rowRect = &addRect(world, root, zero, Vec2(20.0f), {400, 100});
        row = &rowRect->gameObject().addComponent<HorizontalLayoutGroup>();
        row->setSpacing(10.0f);
        row->setPadding({.left = 6.0f});
        row->setChildAlignment(Alignment::MiddleLeft);
        first = &addRect(world, rowRect->transform(), half, {999, 999}, {100, 40});
        second = &addRect(world, rowRect->transform(), half, {999, 999}, {50, 60});
        third = &addRect(world, rowRect->transform(), half, {999, 999}, {70, 30});
        box = &addRect(world, root, half, zero, {200, 200});
        inBox = &addRect(world, box->transform(), zero, Vec2(5.0f), {20, 20});
        plain = &world.createObject("plain", &box->transform());
        RectTransform& inPlain = addRect(world, plain->transform(), Vec2(1.0f), Vec2(-5.0f), {30, 10});
        fitted = &addRect(world, root, {0.5f, 1.0f}, {0, -100}, {0, 50});
        auto& fit = fitted->gameObject().addComponent<HorizontalLayoutGroup>();
        fit.setFitWidthToChildren(true);
        fit.setPadding({.left = 4.0f, .right = 4.0f});
        fit.setSpacing(2.0f);
        fittedChild = &addRect(world, fitted->transform(), zero, zero, {30, 30});
        RectTransform& fittedLast = addRect(world, fitted->transform(), zero, zero, {40, 40});
        rects = {rowRect, first, second, third, box, inBox, &inPlain, fitted, fittedChild, &fittedLast};
    }

    std::vector<Rect> screenRects() const {
        std::vector<Rect> found;
        for (const RectTransform* rect : rects) found.push_back(rect->screenRect());
        return found;
    }
};

struct Change {
    const char* name;
    std::function<void(World&, Scene&)> apply;
};

TEST(UiLayoutMemo, AfterEveryChangeRectsLandWhereAFreshLayoutPutsThem) {
    const Change changes[] = {
        {"a row's child grows", [](World&, Scene& s) { s.first->setSizeDelta({150, 40}); }},
        {"a row's child is switched off", [](World&, Scene& s) { s.first->gameObject().setActive(false); }},
        {"a row's child goes to the end", [](World&, Scene& s) { s.first->transform().setAsLastSibling(); }},
        {"a row's child is destroyed",
         [](World& w, Scene& s) {
             w.destroy(s.second->gameObject());
             w.step();
             std::erase(s.rects, s.second);
         }},
        {"the row's spacing", [](World&, Scene& s) { s.row->setSpacing(30.0f); }},
        {"the row's alignment", [](World&, Scene& s) { s.row->setChildAlignment(Alignment::LowerRight); }},
        {"the row's group is disabled", [](World&, Scene& s) { s.row->setEnabled(false); }},
        {"a fitted row's child grows", [](World&, Scene& s) { s.fittedChild->setSizeDelta({90, 30}); }},
        {"a box is moved", [](World&, Scene& s) { s.box->setAnchoredPosition({40, -30}); }},
        {"a box is rescaled", [](World&, Scene& s) { s.box->transform().setLocalScale(Vec3(2.0f)); }},
        {"a box's child joins the row", [](World&, Scene& s) { s.inBox->transform().setParent(&s.rowRect->transform()); }},
        {"a plain object gets a rect", [](World&, Scene& s) { s.plain->addComponent<RectTransform>(); }},
        {"the screen is resized", [](World& w, Scene&) { w.device().setScreenSize(1000, 500); }},
        {"the canvas's reference resolution", [](World&, Scene& s) { s.canvas->referenceResolution = {800, 600}; }},
        {"the canvas follows the height", [](World&, Scene& s) { s.canvas->matchWidthOrHeight = 1.0f; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        World seen;
        Scene seenScene(seen);
        const std::vector<Rect> before = seenScene.screenRects();
        change.apply(seen, seenScene);
        const std::vector<Rect> after = seenScene.screenRects();

        World fresh;
        Scene freshScene(fresh);
        change.apply(fresh, freshScene);
        EXPECT_EQ(after, freshScene.screenRects());
        // The walk keeps rows of its own: it must agree with the queries.
        std::map<const GameObject*, Rect> walked;
        UiLayout::walk(seen, [&](const UiLayout::Node& node) { walked[node.object] = node.placement.screenRect(); });
        for (std::size_t i = 0; i < seenScene.rects.size(); ++i) {
            const GameObject& object = seenScene.rects[i]->gameObject();
            if (!object.activeInHierarchy()) continue;
            EXPECT_EQ(walked.at(&object), after[i]) << "rect " << i;
        }
        EXPECT_NE(before, after) << "a change that moves nothing tests nothing";
    }
}

}  // namespace
