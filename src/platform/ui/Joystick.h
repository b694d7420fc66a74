#pragma once
// The on-screen joystick: two axis values in -1..1 that the backend sets from the keys or a
// pointer drag on the widget (a test sets them directly), read by whoever steers with it.
// Plain data: it does nothing by itself. Right and up are positive.

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class Joystick final : public Component {
public:
    float horizontal() const { return horizontal_; }
    float vertical() const { return vertical_; }
    Vec2 direction() const { return {horizontal_, vertical_}; }

    // Each value is clamped to -1..1; a value that is not a number counts as 0.
    void setHorizontal(float value);
    void setVertical(float value);
    void setAxes(float horizontalValue, float verticalValue);
    // Back to the centre (the pointer was released).
    void release() { setAxes(0.0f, 0.0f); }

protected:
    // A disabled or inactive widget is let go of.
    void onDisable() override { release(); }

private:
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
};

}  // namespace engine
