#pragma once
// An axis-aligned rectangle of the UI, in canvas units or in screen pixels; x grows to the right
// and y upwards, as on the screen seen from its lower-left corner.

#include "platform/core/Maths.h"

namespace engine {

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Half-open, so two rects that touch never both contain a point on their shared edge.
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
