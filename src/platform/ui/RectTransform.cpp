// Queries of a UI object's laid-out rect.
#include "platform/ui/RectTransform.h"

#include "platform/ui/UiLayout.h"

namespace engine {

// With the anchors a full parent apart and nothing added, the size equals the parent's and the
// rect lands on it whatever the pivot, which is left as it was.
void RectTransform::stretchToParent() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(0.0f);
}

// Lays out the chain of ancestors anew on each call, so a changed anchor or size shows at once.
Vec2 RectTransform::size() const {
    const auto placement = UiLayout::place(gameObject());
    return placement ? placement->rect.size() : sizeDelta;
}

Rect RectTransform::screenRect() const {
    const auto placement = UiLayout::place(gameObject());
    return placement ? placement->screenRect() : Rect{};
}

Vec2 RectTransform::screenPosition() const {
    const auto placement = UiLayout::place(gameObject());
    if (!placement) return Vec2(0.0f);
    const Rect& rect = placement->rect;
    // The object's own scale is not needed here: it works about the pivot, which therefore stays
    // put.
    return placement->toScreen.apply(rect.min + rect.size() * placement->pivot);
}

}  // namespace engine
