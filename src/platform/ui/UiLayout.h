#pragma once
// Lays out UI objects: from a root canvas down, each object's rect from its RectTransform and
// its parent's rect (or from a layout group), and the mapping of every rect to screen pixels.
// Drawing, the pointer and RectTransform's own queries all go through here, so they agree.
//
// What it works out it keeps on the RectTransforms and layout groups (their memos) and uses
// again until something it was made from changes: the tree's shape, activation or components
// (Transform::treeChangeCount), a rect's or a group's settings (settingsChangeCount), the scale
// of the object or an ancestor (its transform's version), or the root canvas's own placement
// (the screen, the canvas's settings, on a world-space canvas the camera).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
class HorizontalLayoutGroup;
class RectTransform;
class World;

class UiLayout {
public:
    // p -> p * scale + offset.
    struct Mapping {
        Vec2 scale{1.0f};
        Vec2 offset{0.0f};
        Vec2 apply(Vec2 point) const { return point * scale + offset; }
        Rect apply(const Rect& rect) const { return Rect{apply(rect.min), apply(rect.max)}; }
        // This mapping after `inner`.
        Mapping after(const Mapping& inner) const { return Mapping{scale * inner.scale, apply(inner.offset)}; }
        bool operator==(const Mapping&) const = default;
    };

    struct Placement {
        Rect rect;                 // laid out in the parent's layout space, canvas units
        Vec2 pivot{0.5f, 0.5f};    // normalised point of `rect` the object's scale is about
        Vec2 scale{1.0f, 1.0f};    // the object's own local scale
        Mapping toScreen;          // the parent's layout space to screen pixels
        // The layout space of the children (the same numbers as `rect`) to screen pixels.
        Mapping childrenToScreen() const;
        Rect screenRect() const { return childrenToScreen().apply(rect); }
        // Screen pixels per canvas unit for this object's content.
        Vec2 pixelsPerUnit() const { return childrenToScreen().scale; }
        bool operator==(const Placement&) const = default;
    };

    struct Node {
        GameObject* object = nullptr;
        const Canvas* canvas = nullptr;  // the root canvas
        Placement placement;
        CanvasGroup::Effect groups;      // of the canvas groups at or above the object
    };

    // The placement of `object` under its root canvas, or none when it is under no canvas
    // (or on a world-space canvas behind the camera).
    static std::optional<Placement> place(const GameObject& object);
    static std::optional<Placement> place(const RectTransform& rect);

    // Every active object under every root canvas, in drawing order: world-space canvases, then
    // overlays by sorting order (creation order among equals), each depth first, parents before
    // children, siblings in order. What is visited later lies on top. The visitor must leave the
    // tree as it is.
    static void walk(World& world, const std::function<void(const Node&)>& visit);

    // Grows with every change of a RectTransform's or a layout group's settings (their setters
    // call noteSettingsChange).
    static std::uint64_t settingsChangeCount();
    static void noteSettingsChange();

    // What the layout keeps on a RectTransform between queries; nothing else reads it.
    struct RectMemo {
        // The tree around the object, as of `treeStamp`.
        std::uint64_t treeStamp = kNever;
        const Canvas* ownCanvas = nullptr;     // set when the object is a root canvas itself
        const Canvas* rootCanvas = nullptr;    // the root canvas at or above it; none: not laid out
        const GameObject* parent = nullptr;
        const RectTransform* parentRect = nullptr;
        const HorizontalLayoutGroup* parentRow = nullptr;  // the parent's active layout group
        const HorizontalLayoutGroup* ownRow = nullptr;     // its own active layout group
        // Its placement, as of `stamp`, its transform's version `pose` and the root canvas's
        // placement `root`.
        std::uint64_t stamp = kNever;
        std::uint64_t pose = kNever;
        Placement root;
        std::optional<Placement> placement;
        // Its slot in its parent's row, from the row's laying out numbered `slotSerial`.
        std::uint64_t slotSerial = kNever;
        Rect slot;
    };

    // What the layout keeps on a layout group between queries; nothing else reads it.
    struct RowMemo {
        std::uint64_t treeStamp = kNever;
        std::vector<const RectTransform*> children;  // the laid-out ones, in sibling order
        std::uint64_t widthStamp = kNever;
        float fittedWidth = 0.0f;
        std::uint64_t slotsStamp = kNever;
        Rect slotsRect;                              // the row's rect the slots were laid in
        std::uint64_t serial = 0;                    // of the last laying out; 0: none yet
        std::vector<Vec2> sizes;                     // scratch
    };

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    struct Work;  // the laying out itself, in UiLayout.cpp
};

}  // namespace engine
