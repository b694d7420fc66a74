#pragma once
// Where a text or a row of children sits inside its rect.

#include "platform/core/Maths.h"

namespace engine {

enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The share of the free space left of and below the aligned box: x 0 left, 0.5 centre, 1 right;
// y 0 bottom, 0.5 middle, 1 top.
inline Vec2 alignmentFactors(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3));
}

}  // namespace engine
