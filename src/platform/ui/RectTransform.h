#pragma once
// Where a UI object sits in its parent's rect: anchors (normalised points of the parent's rect),
// a pivot (normalised point of its own rect), the pivot's offset from the anchors and the size.
// Units are canvas units (the canvas's reference resolution); y grows upwards. A UI object is
// placed only by its RectTransform; of its Transform only the local scale counts (the rect and
// its children are scaled about the pivot). An object under a canvas without a RectTransform
// covers its parent's rect. The layout keeps each placement it works out until something it
// depends on changes, so the settings are set through their setters.

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiLayout.h"

namespace engine {

class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 anchor);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    // The pivot's offset from the point between the anchors that the pivot picks, canvas units.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position);
    // The size where the anchors meet; where they are apart, what is added to their distance.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size);

    // Anchors at the parent's corners, no margin: the object covers its parent's rect.
    void stretchToParent();

    // Laid-out width and height in canvas units, before any scale. Under no canvas: sizeDelta.
    Vec2 size() const;
    // The rect on the screen in pixels from the lower-left corner, every scale applied;
    // an empty rect at the origin when the object is under no canvas.
    Rect screenRect() const;
    // The pivot on the screen, pixels.
    Vec2 screenPosition() const;

private:
    friend class UiLayout;
    void set(Vec2& setting, Vec2 value);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0.0f, 0.0f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    mutable UiLayout::RectMemo memo_;  // the layout's own, see UiLayout
};

}  // namespace engine
