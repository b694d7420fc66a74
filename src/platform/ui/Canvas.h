#pragma once
// The root of a UI tree: the objects below it (with their RectTransforms) are laid out against
// its reference resolution and scaled to the screen. Screen-overlay canvases cover the screen
// and take the pointer; world-space canvases hang in the scene at their transform (a name over
// a ship), face the camera and only show.

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

enum class CanvasRenderMode { ScreenOverlay, WorldSpace };

class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
    Vec2 referenceResolution{1920.0f, 1080.0f};  // canvas units the layout was designed for
    // Which screen side the scale follows: 0 the width, 1 the height, between a blend of both
    // (geometric, so a screen twice as wide and half as high keeps the scale at 0.5).
    float matchWidthOrHeight = 0.0f;
    // Keeps the whole reference resolution on screen at any window shape: the scale follows the
    // tighter side (the width on a screen narrower than the reference, the height on a wider
    // one) and matchWidthOrHeight is not used.
    bool expand = false;
    int sortingOrder = 0;  // higher draws above, and takes the pointer first
    // World-space canvases: metres per canvas unit. The canvas's size is its RectTransform's
    // sizeDelta (the reference resolution without one), centred on its transform.
    float worldUnitsPerCanvasUnit = 0.01f;

    // Screen-overlay canvases: pixels per canvas unit on a screen of `screenPixels`.
    float scaleFactor(Vec2 screenPixels) const;
    // The canvas's own size in canvas units: the screen divided by the scale for an overlay.
    Vec2 size(Vec2 screenPixels) const;

    // The outermost enabled canvas at or above `object`, or null when it is under none.
    static Canvas* rootOf(const GameObject& object);
};

}  // namespace engine
