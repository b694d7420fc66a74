// UI layout: rects from anchors and layout groups, and their mapping to the screen.
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

using Placement = UiLayout::Placement;
using Slots = std::vector<std::pair<const GameObject*, Rect>>;

Vec2 screenSize(World& world) {
    return Vec2(static_cast<float>(world.device().screenWidth()), static_cast<float>(world.device().screenHeight()));
}

// A disabled group counts as none, so its children fall back to their own anchors.
const HorizontalLayoutGroup* activeGroup(const GameObject& object) {
    const auto* group = object.getComponent<HorizontalLayoutGroup>();
    return group && group->enabled() ? group : nullptr;
}

// Children a layout group places: active ones with a RectTransform, in sibling order.
std::vector<const GameObject*> laidOutChildren(const GameObject& object) {
    std::vector<const GameObject*> children;
    for (const Transform* child : object.transform().children()) {
        const GameObject& childObject = child->gameObject();
        if (childObject.activeSelf() && childObject.getComponent<RectTransform>()) children.push_back(&childObject);
    }
    return children;
}

// Declared ahead because it and widthIn call each other: a fitted row may hold another fitted row.
float fittedWidth(const GameObject& object, const HorizontalLayoutGroup& group);

// The width an object takes in a parent rect of `parentWidth`.
float widthIn(const GameObject& object, const RectTransform& rect, float parentWidth) {
    // A fitted row ignores its own anchors and sizeDelta for its width. Otherwise anchors 0 and 1
    // in a parent 400 wide with a sizeDelta of -20 give 380.
    if (const auto* group = activeGroup(object); group && group->fitWidthToChildren) return fittedWidth(object, *group);
    return (rect.anchorMax.x - rect.anchorMin.x) * parentWidth + rect.sizeDelta.x;
}

// The row's width: the children at their own widths (a fitted row cannot stretch them).
float fittedWidth(const GameObject& object, const HorizontalLayoutGroup& group) {
    const auto children = laidOutChildren(object);
    // Paddings of 10 and 10, three cells of 50 and a spacing of 5 make 20 + 150 + 10 = 180.
    float width = group.paddingLeft + group.paddingRight;
    for (const GameObject* child : children)
        width += group.cellWidth > 0.0f ? group.cellWidth : widthIn(*child, *child->getComponent<RectTransform>(), 0.0f);
    // Gaps lie only between children. The test also keeps the unsigned size() - 1 from wrapping
    // round when there are none.
    if (children.size() > 1) width += group.spacing * static_cast<float>(children.size() - 1);
    return width;
}

Rect anchoredRect(const GameObject& object, const RectTransform& rect, const Rect& parent) {
    const Vec2 anchorMin = parent.min + rect.anchorMin * parent.size();
    const Vec2 anchorMax = parent.min + rect.anchorMax * parent.size();
    Vec2 size = anchorMax - anchorMin + rect.sizeDelta;
    // Replaces the plain anchor width, since a fitted row takes its width from its children; the
    // height always comes from the anchors.
    size.x = widthIn(object, rect, parent.width());
    // The pivot picks a point between the anchors and the same share of the rect is laid on it. In
    // a parent of 0..400, anchors 0.25 and 0.75 span 100..300; with pivot 0.5 and offset 10 the
    // point is 210, and a width of 200 starts at 110.
    const Vec2 pivotPoint = anchorMin + (anchorMax - anchorMin) * rect.pivot + rect.anchoredPosition;
    const Vec2 min = pivotPoint - rect.pivot * size;
    return Rect{min, min + size};
}

// Works in two passes, because the start of the row depends on its total width: the first measures
// the children, the second places them from left to right.
Slots rowSlots(const GameObject& object, const HorizontalLayoutGroup& group, const Rect& rect) {
    const auto children = laidOutChildren(object);
    const Rect inner{rect.min + Vec2(group.paddingLeft, group.paddingBottom),
                     rect.max - Vec2(group.paddingRight, group.paddingTop)};
    std::vector<Vec2> sizes;
    float total = 0.0f;
    for (const GameObject* child : children) {
        const auto& childRect = *child->getComponent<RectTransform>();
        const Vec2 size(widthIn(*child, childRect, inner.width()),
                        (childRect.anchorMax.y - childRect.anchorMin.y) * inner.height() + childRect.sizeDelta.y);
        sizes.push_back(size);
        total += group.cellWidth > 0.0f ? group.cellWidth : size.x;
    }
    if (children.size() > 1) total += group.spacing * static_cast<float>(children.size() - 1);
    const Vec2 align = alignmentFactors(group.childAlignment);
    // The width left over is shared out by the alignment: a factor of 0 starts the row at the left
    // padding, 0.5 centres it. A row wider than the inner rect makes the leftover negative and
    // sticks out accordingly.
    float x = inner.min.x + (inner.width() - total) * align.x;
    Slots slots;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float y = inner.min.y + (inner.height() - sizes[i].y) * align.y;
        const float cell = group.cellWidth > 0.0f ? group.cellWidth : sizes[i].x;
        // Centres the child in its cell, so one wider than the cell overhangs equally on both
        // sides. Without a fixed cell width the cell is the child's own width and the shift is 0.
        const float left = x + (cell - sizes[i].x) * 0.5f;
        slots.emplace_back(children[i], Rect{Vec2(left, y), Vec2(left, y) + sizes[i]});
        x += cell + group.spacing;
    }
    return slots;
}

Placement childPlacement(const Placement& parent, const GameObject& child, const Slots* slots) {
    Placement placement;
    placement.toScreen = parent.childrenToScreen();
    placement.scale = Vec2(child.transform().localScale());
    const auto* rect = child.getComponent<RectTransform>();
    if (!rect) {
        placement.rect = parent.rect;
        return placement;
    }
    // Set even for a child placed by a row, whose slot fixes the rect but whose scale still works
    // about the pivot.
    placement.pivot = rect->pivot;
    if (slots)
        for (const auto& [slotted, slot] : *slots)
            if (slotted == &child) {
                placement.rect = slot;
                return placement;
            }
    // Reached without a group, and also for a child the row left out, such as an inactive one.
    placement.rect = anchoredRect(child, *rect, parent.rect);
    return placement;
}

bool isRootCanvas(const GameObject& object, const Canvas*& canvas) {
    const auto* own = object.getComponent<Canvas>();
    // A canvas nested under another root fails this test and is laid out like any other child.
    if (!own || !own->enabled() || Canvas::rootOf(object) != own) return false;
    canvas = own;
    return true;
}

std::optional<Placement> rootPlacement(const Canvas& canvas, Vec2 screen, const Camera* camera) {
    Placement placement;
    const Vec2 size = canvas.size(screen);
    if (canvas.renderMode == CanvasRenderMode::ScreenOverlay) {
        placement.rect = Rect{Vec2(0.0f), size};
        placement.toScreen.scale = Vec2(canvas.scaleFactor(screen));
        return placement;
    }
    if (!camera) return std::nullopt;
    const Vec3 center = camera->worldToScreenPoint(canvas.transform().position(), screen);
    // A canvas whose centre is at or in front of the near plane, or behind the camera, has no
    // placement, and so nothing below it has one either.
    if (center.z <= camera->nearClip) return std::nullopt;
    // Metres per canvas unit times pixels per metre at the canvas's depth: 0.01 at scale 1 and 200
    // pixels per metre gives 2 pixels per unit. Only the x scale is read, so both axes scale
    // alike.
    const float perUnit = canvas.worldUnitsPerCanvasUnit * canvas.transform().lossyScale().x *
                          camera->pixelsPerMetre(center.z, screen);
    // Centred on the origin, so that the mapping's offset is simply the screen point of the
    // canvas's centre.
    placement.rect = Rect{-size * 0.5f, size * 0.5f};
    placement.toScreen = UiLayout::Mapping{Vec2(perUnit), Vec2(center)};
    return placement;
}

void visitTree(GameObject& object, const Canvas& canvas, const Placement& placement,
               const CanvasGroup::Effect& above, const std::function<void(const UiLayout::Node&)>& visit) {
    // Passed down by value of the path: each child continues from its parent's combined effect,
    // and siblings do not affect one another.
    const CanvasGroup::Effect groups = CanvasGroup::step(above, object);
    visit(UiLayout::Node{&object, &canvas, placement, groups});
    const auto* group = activeGroup(object);
    // Worked out once for all the children, as each slot depends on the widths of its siblings.
    const Slots slots = group ? rowSlots(object, *group, placement.rect) : Slots{};
    // Walk a copy: a visitor may not change the tree, but the children list must stay valid.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        GameObject& childObject = child->gameObject();
        if (!childObject.activeInHierarchy() || childObject.destroyPending()) continue;
        visitTree(childObject, canvas, childPlacement(placement, childObject, group ? &slots : nullptr), groups,
                  visit);
    }
}

}  // namespace

UiLayout::Mapping UiLayout::Placement::childrenToScreen() const {
    // The offset keeps the pivot in place: with the pivot at 100 and scale 2 it is -100, so 100
    // maps to 100 and 150 to 200.
    const Vec2 pivotPoint = rect.min + rect.size() * pivot;
    // Scale about the pivot, then into the screen.
    const Mapping own{scale, pivotPoint - pivotPoint * scale};
    return toScreen.after(own);
}

// Climbs to the root canvas by recursion and lays out each level on the way back down, keeping
// nothing between calls. Empty when the climb meets no root canvas or that canvas cannot be
// placed. Unlike walk, it does not test whether the object is active.
std::optional<UiLayout::Placement> UiLayout::place(const GameObject& object) {
    World& world = object.world();
    const Canvas* canvas = nullptr;
    if (isRootCanvas(object, canvas)) {
        const bool inWorld = canvas->renderMode == CanvasRenderMode::WorldSpace;
        return rootPlacement(*canvas, screenSize(world), inWorld ? Camera::current(world) : nullptr);
    }
    const Transform* parent = object.transform().parent();
    if (!parent) return std::nullopt;
    const GameObject& parentObject = parent->gameObject();
    const auto parentPlacement = place(parentObject);
    if (!parentPlacement) return std::nullopt;
    const auto* group = activeGroup(parentObject);
    const Slots slots = group ? rowSlots(parentObject, *group, parentPlacement->rect) : Slots{};
    return childPlacement(*parentPlacement, object, group ? &slots : nullptr);
}

void UiLayout::walk(World& world, const std::function<void(const Node&)>& visit) {
    // Gathered first, so that the loop over the world's objects is over before any visitor runs.
    std::vector<std::pair<GameObject*, const Canvas*>> roots;
    for (const auto& object : world.objects()) {
        const Canvas* canvas = nullptr;
        if (object->activeInHierarchy() && !object->destroyPending() && isRootCanvas(*object, canvas))
            roots.emplace_back(object.get(), canvas);
    }
    // World-space canvases come before overlay ones whatever their sortingOrder; within each kind
    // lower orders come first, and the stable sort keeps ties in the order of the world's objects.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        const bool aWorld = a.second->renderMode == CanvasRenderMode::WorldSpace;
        const bool bWorld = b.second->renderMode == CanvasRenderMode::WorldSpace;
        if (aWorld != bWorld) return aWorld;
        return a.second->sortingOrder < b.second->sortingOrder;
    });
    const Vec2 screen = screenSize(world);
    const Camera* camera = Camera::current(world);
    // A root without a placement is skipped with its whole tree, while each tree that is visited
    // starts from a fresh group effect.
    for (const auto& [object, canvas] : roots)
        if (const auto placement = rootPlacement(*canvas, screen, camera))
            visitTree(*object, *canvas, *placement, CanvasGroup::Effect{}, visit);
}

}  // namespace engine
