/*
 * Holds the joystick's two axes, with each setter passing its input through one filter so that a
 * stored value stays finite and in range.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The finite test comes first because clamp would let NaN through; infinities also become 0, not
// 1.
float axisValue(float value) { return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f; }
}  // namespace

void Joystick::setHorizontal(float value) { horizontal_ = axisValue(value); }

void Joystick::setVertical(float value) { vertical_ = axisValue(value); }

void Joystick::setAxes(float horizontalValue, float verticalValue) {
    setHorizontal(horizontalValue);
    setVertical(verticalValue);
}

}  // namespace engine
