#pragma once
// A scroll view: the pointer drags its content (a child's RectTransform) along the enabled
// axes; let go with inertia on, the content glides on and slows down. The view's own rect is
// the window the content is seen through; Clamped keeps the content covering it, Elastic lets
// it overshoot while dragged and springs it back afterwards.

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView final : public Component {
public:
    // Left empty: the first child's RectTransform, taken when first needed.
    mutable Handle<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticitySeconds = 0.1f;   // Elastic: how fast the content springs back, s
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the glide speed left after one second
    Vec2 velocity{0.0f};              // canvas units per second

    // Where the content is across its scroll range: 0 its left edge on the view's, 1 its right
    // edge on the view's. 0 when the content is no wider than the view.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);

    // The pointer drags (UiSystem calls these): `screenDelta` in pixels over `seconds`.
    void beginDrag();
    void drag(Vec2 screenDelta, float seconds);
    void endDrag();
    bool dragging() const { return dragging_; }

protected:
    void onDisable() override;
    void lateUpdate() override;

private:
    RectTransform* contentTransform() const;
    // The content's offset from where the movement rule wants it, canvas units (zero when in bounds).
    Vec2 overshoot() const;
    // Moves the content by `delta` canvas units along the enabled axes.
    void move(Vec2 delta);
    // Content and view rects on the screen and the content's pixels per canvas unit.
    bool measure(Rect& content, Rect& view, Vec2& pixelsPerUnit) const;

    bool dragging_ = false;
};

}  // namespace engine
