#pragma once
// Hands the frame's pointer and keys to the UI, in the input stage right after Input:
// world.system<engine::UiSystem>().
//
// A press goes to the topmost raycast target under it on a screen-overlay canvas (images and
// buttons, labels that ask for it, input fields, scroll views; only where every canvas group
// above blocks raycasts). The nearest button or input field at or above that target is pressed;
// a button is clicked when the release lands on it too, if it still accepts clicks. A pointer
// that moves further than a small threshold over a scroll view drags that instead, and the press
// clicks nothing. A press focuses an input field (and ends the edit of any other); typed text,
// Backspace and Return then edit it. A press on a joystick steers it (the pointer's offset from
// the widget's centre over half its size, at most 1) until the release centres it; without
// that, the arrow keys drive the first active joystick while any is held, and centre it when
// the last is let go (otherwise its axes are left to whoever else sets them).

#include "platform/core/Handle.h"
#include "platform/core/World.h"
#include "platform/ui/Input.h"

namespace engine {

class Button;
class InputField;
class Joystick;
class ScrollView;

class UiSystem final : public WorldSystem {
public:
    static constexpr float kDragThresholdPixels = 10.0f;

    explicit UiSystem(World& world);

    // The object a press at `screenPixels` would land on, or null.
    GameObject* raycast(Vec2 screenPixels) const;
    // True while `button` is held down by the pointer.
    bool isPressed(const Button& button) const { return pressed_.get() == &button; }
    InputField* focusedField() const { return focused_.get(); }

    void readInput() override;

private:
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position);
    void flushDrag();
    void steerJoystick(Vec2 position);
    void arrowKeys();
    // The joystick the arrow keys drive: the first enabled one on an active object.
    Joystick* firstEnabledJoystick() const;
    void typing();

    World& world_;
    Input& input_;
    Handle<Button> pressed_;
    Handle<InputField> focused_;
    Handle<ScrollView> scroll_;     // pressed over, dragged once past the threshold
    Handle<Joystick> joystick_;     // steered by the pointer
    bool scrolling_ = false;
    Vec2 pressPosition_{0.0f};
    Vec2 lastPosition_{0.0f};
    Vec2 pendingDrag_{0.0f};        // pixels moved this frame, not yet handed to the scroll view
};

}  // namespace engine
