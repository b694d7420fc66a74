// The on-screen joystick's axis values: what the backend or a test may set, and letting go.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/World.h"
#include "platform/ui/Joystick.h"

namespace {

TEST(Joystick, AxesStayWithinOneAndAreLetGoWhenTheWidgetIsDisabled) {
    engine::World world;
    engine::GameObject& widget = world.createObject("Joystick");
    auto& joystick = widget.addComponent<engine::Joystick>();
    joystick.setAxes(0.4f, -0.7f);
    EXPECT_EQ(joystick.direction(), engine::Vec2(0.4f, -0.7f));
    joystick.setAxes(3.0f, -2.0f);
    EXPECT_EQ(joystick.direction(), engine::Vec2(1.0f, -1.0f));
    joystick.setVertical(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(joystick.vertical(), 0.0f);
    widget.setActive(false);
    EXPECT_EQ(joystick.direction(), engine::Vec2(0.0f));
}

}  // namespace
