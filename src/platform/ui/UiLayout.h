#pragma once
// Lays out UI objects: from a root canvas down, each object's rect from its RectTransform and
// its parent's rect (or from a layout group), and the mapping of every rect to screen pixels.
// Drawing, the pointer and RectTransform's own queries all go through here, so they agree.

#include <functional>
#include <optional>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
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

    // Every active object under every root canvas, in drawing order: world-space canvases, then
    // overlays by sorting order (creation order among equals), each depth first, parents before
    // children, siblings in order. What is visited later lies on top.
    static void walk(World& world, const std::function<void(const Node&)>& visit);
};

}  // namespace engine
