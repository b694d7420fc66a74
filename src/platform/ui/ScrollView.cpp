// Dragging, gliding and springing back of a scroll view's content.
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

// Below this glide speed the content stops, canvas units per second.
constexpr float kStopSpeed = 1.0f;
// How quickly the drag velocity follows the pointer: the weight of a new sample per second.
constexpr float kVelocityFollowRate = 10.0f;

// The offset that brings [min, max] back to cover [viewMin, viewMax] (or to start at viewMin
// when it is the narrower one).
float outOfBounds(float min, float max, float viewMin, float viewMax) {
    // With a view of 0..100, content at 30..80 is narrower and gets -30; content at 20..220 leaves
    // a gap on the low side and gets -20; content at -150..50 leaves one on the high side and gets
    // 50.
    if (max - min <= viewMax - viewMin) return viewMin - min;
    if (min > viewMin) return viewMin - min;
    if (max < viewMax) return viewMax - max;
    return 0.0f;
}

}  // namespace

// Fills the mutable handle on first use, which is why a const method can do it. Null when there is
// no child or the first one has no RectTransform, so callers must check.
RectTransform* ScrollView::contentTransform() const {
    if (!content && transform().childCount() > 0)
        if (auto* rect = transform().child(0)->gameObject().getComponent<RectTransform>())
            content = rect->handleAs<RectTransform>();
    return content.get();
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity = Vec2(0.0f);
}

bool ScrollView::measure(Rect& contentRect, Rect& viewRect, Vec2& pixelsPerUnit) const {
    const RectTransform* rect = contentTransform();
    if (!rect) return false;
    const auto contentPlacement = UiLayout::place(*rect);
    const auto viewPlacement = UiLayout::place(gameObject());
    if (!contentPlacement || !viewPlacement) return false;
    contentRect = contentPlacement->screenRect();
    viewRect = viewPlacement->screenRect();
    pixelsPerUnit = contentPlacement->toScreen.scale;
    return pixelsPerUnit.x > 0.0f && pixelsPerUnit.y > 0.0f;
}

Vec2 ScrollView::overshoot() const {
    Rect contentRect, viewRect;
    Vec2 perUnit;
    if (movement == ScrollMovement::Unrestricted || !measure(contentRect, viewRect, perUnit)) return Vec2(0.0f);
    Vec2 offset(0.0f);
    if (horizontal) offset.x = outOfBounds(contentRect.min.x, contentRect.max.x, viewRect.min.x, viewRect.max.x);
    if (vertical) offset.y = outOfBounds(contentRect.min.y, contentRect.max.y, viewRect.min.y, viewRect.max.y);
    // The gap was measured in pixels: 30 pixels at 2 pixels per unit is a correction of 15 units.
    return offset / perUnit;
}

void ScrollView::move(Vec2 delta) {
    RectTransform* rect = contentTransform();
    if (!rect) return;
    Vec2 position = rect->anchoredPosition();
    if (horizontal) position.x += delta.x;
    if (vertical) position.y += delta.y;
    rect->setAnchoredPosition(position);
    if (movement == ScrollMovement::Clamped) {
        const Vec2 back = overshoot();
        rect->setAnchoredPosition(rect->anchoredPosition() + back);
        if (back.x != 0.0f) velocity.x = 0.0f;
        if (back.y != 0.0f) velocity.y = 0.0f;
    }
}

float ScrollView::horizontalNormalizedPosition() const {
    Rect contentRect, viewRect;
    Vec2 perUnit;
    if (!measure(contentRect, viewRect, perUnit)) return 0.0f;
    const float range = contentRect.width() - viewRect.width();
    // Content 300 pixels wide in a view of 100 has a range of 200; with its left edge 50 pixels
    // left of the view's, the result is 0.25.
    return range > 0.0f ? (viewRect.min.x - contentRect.min.x) / range : 0.0f;
}

void ScrollView::setHorizontalNormalizedPosition(float position) {
    Rect contentRect, viewRect;
    Vec2 perUnit;
    RectTransform* rect = contentTransform();
    if (!rect || !measure(contentRect, viewRect, perUnit)) return;
    const float range = std::max(0.0f, contentRect.width() - viewRect.width());
    const float wantedMin = viewRect.min.x - position * range;
    Vec2 anchored = rect->anchoredPosition();
    anchored.x += (wantedMin - contentRect.min.x) / perUnit.x;
    rect->setAnchoredPosition(anchored);
}

void ScrollView::beginDrag() {
    dragging_ = true;
    velocity = Vec2(0.0f);
}

void ScrollView::drag(Vec2 screenDelta, float seconds) {
    if (!dragging_) return;
    Rect contentRect, viewRect;
    Vec2 perUnit;
    if (!measure(contentRect, viewRect, perUnit)) return;
    const Vec2 delta = screenDelta / perUnit;
    move(delta);
    if (seconds > 0.0f) {
        // Blends samples so that one jerky step does not decide the glide: a step of 0.02 s gets a
        // weight of 0.2, and one of 0.1 s or more replaces the old velocity.
        const float weight = std::min(1.0f, seconds * kVelocityFollowRate);
        velocity += (delta / seconds - velocity) * weight;
    }
}

void ScrollView::endDrag() {
    dragging_ = false;
    if (!inertia) velocity = Vec2(0.0f);
}

void ScrollView::lateUpdate() {
    if (dragging_) return;
    const float dt = world().time().unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const Vec2 back = overshoot();
    if (movement == ScrollMovement::Elastic && (back.x != 0.0f || back.y != 0.0f)) {
        // Spring back: close the gap by the share a time constant of elasticitySeconds gives.
        velocity = Vec2(0.0f);
        const float share = 1.0f - std::exp(-dt / std::max(elasticitySeconds, 1e-3f));
        RectTransform* rect = contentTransform();
        const bool nearlyThere = std::abs(back.x) < 0.5f && std::abs(back.y) < 0.5f;
        if (rect) rect->setAnchoredPosition(rect->anchoredPosition() + (nearlyThere ? back : back * share));
        return;
    }
    if (!inertia || (velocity.x == 0.0f && velocity.y == 0.0f)) return;
    move(velocity * dt);
    velocity *= std::pow(decelerationRate, dt);
    if (std::abs(velocity.x) < kStopSpeed && std::abs(velocity.y) < kStopSpeed) velocity = Vec2(0.0f);
}

}  // namespace engine
