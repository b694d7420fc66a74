// A UI object's rect settings and the queries of its laid-out rect.
#include "platform/ui/RectTransform.h"

namespace engine {

void RectTransform::set(Vec2& setting, Vec2 value) {
    if (setting == value) return;
    setting = value;
    UiLayout::noteSettingsChange();
}

void RectTransform::setAnchorMin(Vec2 anchor) { set(anchorMin_, anchor); }
void RectTransform::setAnchorMax(Vec2 anchor) { set(anchorMax_, anchor); }
void RectTransform::setPivot(Vec2 pivot) { set(pivot_, pivot); }
void RectTransform::setAnchoredPosition(Vec2 position) { set(anchoredPosition_, position); }
void RectTransform::setSizeDelta(Vec2 size) { set(sizeDelta_, size); }

void RectTransform::stretchToParent() {
    setAnchorMin(Vec2(0.0f));
    setAnchorMax(Vec2(1.0f));
    setAnchoredPosition(Vec2(0.0f));
    setSizeDelta(Vec2(0.0f));
}

Vec2 RectTransform::size() const {
    const auto placement = UiLayout::place(*this);
    return placement ? placement->rect.size() : sizeDelta_;
}

Rect RectTransform::screenRect() const {
    const auto placement = UiLayout::place(*this);
    return placement ? placement->screenRect() : Rect{};
}

Vec2 RectTransform::screenPosition() const {
    const auto placement = UiLayout::place(*this);
    if (!placement) return Vec2(0.0f);
    const Rect& rect = placement->rect;
    return placement->toScreen.apply(rect.min + rect.size() * placement->pivot);
}

}  // namespace engine
