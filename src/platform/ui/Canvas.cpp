// Canvas scaling against the reference resolution.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {

float Canvas::scaleFactor(Vec2 screenPixels) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenPixels.x <= 0.0f ||
        screenPixels.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    if (expand) return std::exp2(std::min(logWidth, logHeight));
    const float match = maths::clamp01(matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::size(Vec2 screenPixels) const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        const auto* rect = gameObject().getComponent<RectTransform>();
        return rect ? rect->sizeDelta() : referenceResolution;
    }
    return screenPixels / scaleFactor(screenPixels);
}

Canvas* Canvas::rootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // The walk goes on to the top and a later enabled canvas overwrites an earlier one, so the
    // outermost wins.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().getComponent<Canvas>(); canvas && canvas->enabled()) root = canvas;
    return root;
}

}  // namespace engine
