// UI layout: rects from anchors and layout groups, their mapping to the screen, and the memos
// that keep them between queries.
#include "platform/ui/UiLayout.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FoundComponents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

using Placement = UiLayout::Placement;

// Counts every change of a rect's or a row's settings (main thread only).
std::uint64_t settingsCounter = 0;
// Numbers every laying out of any row, so a slot is never taken from another row's.
std::uint64_t rowSerial = 0;

// Equal readings mean the tree and every rect's and row's settings are as they were: both
// counters only grow, so neither has their sum.
std::uint64_t valueStamp() { return Transform::treeChangeCount() + UiLayout::settingsChangeCount(); }

Vec2 screenSize(World& world) {
    return Vec2(static_cast<float>(world.device().screenWidth()), static_cast<float>(world.device().screenHeight()));
}

const HorizontalLayoutGroup* activeRow(const GameObject& object) {
    const auto* row = object.getComponent<HorizontalLayoutGroup>();
    return row && row->enabled() ? row : nullptr;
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

std::optional<Placement> rootPlacement(const Canvas& canvas) {
    World& world = canvas.world();
    const bool inWorld = canvas.renderMode == CanvasRenderMode::WorldSpace;
    return rootPlacement(canvas, screenSize(world), inWorld ? Camera::current(world) : nullptr);
}

struct Root {
    GameObject* object;
    const Canvas* canvas;
};
// The walk's list of root canvases, kept between walks so a walk makes none (a walk inside a
// visitor finds it taken and makes its own).
thread_local std::vector<Root> keptRoots;
constexpr std::size_t kRootsKept = 128;  // room the kept list has from the first walk

// Drawing order: world-space canvases first, then overlays by sorting order; stable, and
// without the scratch memory std::stable_sort asks for.
void sortRoots(std::vector<Root>& roots) {
    const auto before = [](const Root& a, const Root& b) {
        const bool aWorld = a.canvas->renderMode == CanvasRenderMode::WorldSpace;
        const bool bWorld = b.canvas->renderMode == CanvasRenderMode::WorldSpace;
        if (aWorld != bWorld) return aWorld;
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    };
    for (std::size_t i = 1; i < roots.size(); ++i)
        for (std::size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
}

}  // namespace

struct UiLayout::Work {
    // The memo's picture of the tree around `rect`, brought up to date.
    static RectMemo& structure(const RectTransform& rect) {
        RectMemo& memo = rect.memo_;
        const std::uint64_t tree = Transform::treeChangeCount();
        if (memo.treeStamp == tree) return memo;
        const GameObject& object = rect.gameObject();
        memo.rootCanvas = Canvas::rootOf(object);
        const auto* own = object.getComponent<Canvas>();
        memo.ownCanvas = own && own->enabled() && memo.rootCanvas == own ? own : nullptr;
        const Transform* parent = object.transform().parent();
        memo.parent = parent ? &parent->gameObject() : nullptr;
        memo.parentRect = memo.parent ? memo.parent->getComponent<RectTransform>() : nullptr;
        memo.parentRow = memo.parent ? activeRow(*memo.parent) : nullptr;
        memo.ownRow = activeRow(object);
        memo.treeStamp = tree;
        return memo;
    }

    // Children a layout group places: active ones with a RectTransform, in sibling order.
    static const std::vector<const RectTransform*>& rowChildren(const HorizontalLayoutGroup& row) {
        RowMemo& memo = row.memo_;
        const std::uint64_t tree = Transform::treeChangeCount();
        if (memo.treeStamp == tree) return memo.children;
        memo.children.clear();
        for (const Transform* child : row.transform().children()) {
            const GameObject& childObject = child->gameObject();
            if (!childObject.activeSelf()) continue;
            if (const auto* rect = childObject.getComponent<RectTransform>()) memo.children.push_back(rect);
        }
        memo.treeStamp = tree;
        return memo.children;
    }

    // The object's own active layout group. A stale memo is not rebuilt for it: a row's laying
    // out asks this of every child after each change to the tree, and rebuilding walks each
    // child's ancestors for its root canvas.
    static const HorizontalLayoutGroup* ownRow(const RectTransform& rect) {
        const RectMemo& memo = rect.memo_;
        return memo.treeStamp == Transform::treeChangeCount() ? memo.ownRow : activeRow(rect.gameObject());
    }

    // The width an object takes in a parent rect of `parentWidth`.
    static float widthIn(const RectTransform& rect, float parentWidth) {
        if (const auto* row = ownRow(rect); row && row->fitWidthToChildren_) return fittedWidth(*row);
        return (rect.anchorMax_.x - rect.anchorMin_.x) * parentWidth + rect.sizeDelta_.x;
    }

    // The row's width: the children at their own widths (a fitted row cannot stretch them).
    static float fittedWidth(const HorizontalLayoutGroup& row) {
        RowMemo& memo = row.memo_;
        const std::uint64_t stamp = valueStamp();
        if (memo.widthStamp == stamp) return memo.fittedWidth;
        const auto& children = rowChildren(row);
        float width = row.padding_.left + row.padding_.right;
        for (const RectTransform* child : children)
            width += row.cellWidth_ > 0.0f ? row.cellWidth_ : widthIn(*child, 0.0f);
        if (children.size() > 1) width += row.spacing_ * static_cast<float>(children.size() - 1);
        memo.fittedWidth = width;
        memo.widthStamp = stamp;
        return width;
    }

    static Rect anchoredRect(const RectTransform& rect, const Rect& parent) {
        const Vec2 anchorMin = parent.min + rect.anchorMin_ * parent.size();
        const Vec2 anchorMax = parent.min + rect.anchorMax_ * parent.size();
        Vec2 size = anchorMax - anchorMin + rect.sizeDelta_;
        size.x = widthIn(rect, parent.width());
        const Vec2 pivotPoint = anchorMin + (anchorMax - anchorMin) * rect.pivot_ + rect.anchoredPosition_;
        const Vec2 min = pivotPoint - rect.pivot_ * size;
        return Rect{min, min + size};
    }

    // Lays the row out in `rect`, leaving each child's slot in its memo.
    static void layRow(const HorizontalLayoutGroup& row, const Rect& rect) {
        RowMemo& memo = row.memo_;
        const auto& children = rowChildren(row);
        const HorizontalLayoutGroup::Padding& padding = row.padding_;
        const Rect inner{rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
        memo.sizes.clear();
        float total = 0.0f;
        for (const RectTransform* child : children) {
            const Vec2 size(widthIn(*child, inner.width()),
                            (child->anchorMax_.y - child->anchorMin_.y) * inner.height() + child->sizeDelta_.y);
            memo.sizes.push_back(size);
            total += row.cellWidth_ > 0.0f ? row.cellWidth_ : size.x;
        }
        if (children.size() > 1) total += row.spacing_ * static_cast<float>(children.size() - 1);
        const Vec2 align = alignmentFactors(row.childAlignment_);
        float x = inner.min.x + (inner.width() - total) * align.x;
        memo.serial = ++rowSerial;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Vec2 size = memo.sizes[i];
            const float y = inner.min.y + (inner.height() - size.y) * align.y;
            const float cell = row.cellWidth_ > 0.0f ? row.cellWidth_ : size.x;
            const float left = x + (cell - size.x) * 0.5f;
            RectMemo& slotted = children[i]->memo_;
            slotted.slot = Rect{Vec2(left, y), Vec2(left, y) + size};
            slotted.slotSerial = memo.serial;
            x += cell + row.spacing_;
        }
    }

    // The slot of `child` in `row` laid in `rect`, or none when the row does not place it.
    static const Rect* slotIn(const HorizontalLayoutGroup& row, const Rect& rect, const RectTransform& child) {
        RowMemo& memo = row.memo_;
        const std::uint64_t stamp = valueStamp();
        if (memo.slotsStamp != stamp || !(memo.slotsRect == rect)) {
            layRow(row, rect);
            memo.slotsStamp = stamp;
            memo.slotsRect = rect;
        }
        return child.memo_.slotSerial == memo.serial ? &child.memo_.slot : nullptr;
    }

    static Placement childPlacement(const Placement& parent, const GameObject& child, const RectTransform* rect,
                                    const Rect* slot) {
        Placement placement;
        placement.toScreen = parent.childrenToScreen();
        placement.scale = Vec2(child.transform().localScale());
        if (!rect) {
            placement.rect = parent.rect;
            return placement;
        }
        placement.pivot = rect->pivot_;
        placement.rect = slot ? *slot : anchoredRect(*rect, parent.rect);
        return placement;
    }

    static std::optional<Placement> placeRect(const RectTransform& rect) {
        RectMemo& memo = structure(rect);
        if (!memo.rootCanvas) return std::nullopt;
        // The root's own placement is worked out every time: it is cheap, and it follows the
        // screen, the canvas's settings and, on a world-space canvas, the camera.
        const auto root = rootPlacement(*memo.rootCanvas);
        if (!root) return std::nullopt;
        // Of the poses only the scales of the object and its ancestors count, and they change
        // its transform's version.
        const std::uint64_t stamp = valueStamp();
        const std::uint64_t pose = rect.transform().version();
        if (memo.stamp == stamp && memo.pose == pose && memo.root == *root) return memo.placement;
        memo.placement = workOut(rect, memo, *root);
        memo.stamp = stamp;
        memo.pose = pose;
        memo.root = *root;
        return memo.placement;
    }

    static std::optional<Placement> workOut(const RectTransform& rect, const RectMemo& memo, const Placement& root) {
        if (memo.ownCanvas) return root;
        if (!memo.parent) return std::nullopt;
        const auto parent = memo.parentRect ? placeRect(*memo.parentRect) : placeObject(*memo.parent);
        if (!parent) return std::nullopt;
        const Rect* slot = memo.parentRow ? slotIn(*memo.parentRow, parent->rect, rect) : nullptr;
        return childPlacement(*parent, rect.gameObject(), &rect, slot);
    }

    // An object without a RectTransform covers its parent's rect; nothing of it is kept.
    static std::optional<Placement> placeObject(const GameObject& object) {
        if (const auto* rect = object.getComponent<RectTransform>()) return placeRect(*rect);
        if (const Canvas* canvas = nullptr; isRootCanvas(object, canvas)) return rootPlacement(*canvas);
        const Transform* parent = object.transform().parent();
        if (!parent) return std::nullopt;
        const auto parentPlacement = placeObject(parent->gameObject());
        if (!parentPlacement) return std::nullopt;
        return childPlacement(*parentPlacement, object, nullptr, nullptr);
    }

    static void visitTree(GameObject& object, const RectTransform* rect, const Canvas& canvas,
                          const Placement& placement, const CanvasGroup::Effect& above,
                          const std::function<void(const Node&)>& visit) {
        const CanvasGroup::Effect groups = CanvasGroup::step(above, object);
        visit(Node{&object, &canvas, placement, groups});
        const HorizontalLayoutGroup* row = rect ? structure(*rect).ownRow : activeRow(object);
        // By index: the visitor leaves the tree as it is, but a list that changed anyway is only
        // walked short, never past its end.
        const std::vector<Transform*>& children = object.transform().children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            GameObject& childObject = children[i]->gameObject();
            if (!childObject.activeInHierarchy() || childObject.destroyPending()) continue;
            const auto* childRect = childObject.getComponent<RectTransform>();
            const Rect* slot = row && childRect ? slotIn(*row, placement.rect, *childRect) : nullptr;
            visitTree(childObject, childRect, canvas, childPlacement(placement, childObject, childRect, slot), groups,
                      visit);
        }
    }
};

UiLayout::Mapping UiLayout::Placement::childrenToScreen() const {
    // The offset keeps the pivot in place: with the pivot at 100 and scale 2 it is -100, so 100
    // maps to 100 and 150 to 200.
    const Vec2 pivotPoint = rect.min + rect.size() * pivot;
    // Scale about the pivot, then into the screen.
    const Mapping own{scale, pivotPoint - pivotPoint * scale};
    return toScreen.after(own);
}

std::optional<UiLayout::Placement> UiLayout::place(const GameObject& object) { return Work::placeObject(object); }

std::optional<UiLayout::Placement> UiLayout::place(const RectTransform& rect) { return Work::placeRect(rect); }

std::uint64_t UiLayout::settingsChangeCount() { return settingsCounter; }

void UiLayout::noteSettingsChange() { ++settingsCounter; }

void UiLayout::walk(World& world, const std::function<void(const Node&)>& visit) {
    thread_local FoundComponents<Canvas> canvases;  // asked every drawn frame
    std::vector<Root> roots;
    roots.swap(keptRoots);
    roots.reserve(kRootsKept);  // once: a canvas over every ship of a full match
    canvases.forEach(world, [&roots](Canvas& found) {
        GameObject& object = found.gameObject();
        const Canvas* canvas = nullptr;
        if (object.activeInHierarchy() && !object.destroyPending() && isRootCanvas(object, canvas) && canvas == &found)
            roots.push_back(Root{&object, canvas});
    });
    sortRoots(roots);
    const Vec2 screen = screenSize(world);
    const Camera* camera = Camera::current(world);
    for (const auto& [object, canvas] : roots)
        if (const auto placement = rootPlacement(*canvas, screen, camera))
            Work::visitTree(*object, object->getComponent<RectTransform>(), *canvas, *placement, CanvasGroup::Effect{},
                            visit);
    roots.clear();
    if (roots.capacity() > keptRoots.capacity()) roots.swap(keptRoots);
}

}  // namespace engine
