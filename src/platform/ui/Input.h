#pragma once
// The player's keys and pointer, one frame at a time: world.system<engine::Input>().
//
// Whatever produces input (the window, a test, a headless input script) queues it with the
// queue* calls; at the frame's input stage (after physics, before update) the queue becomes the
// frame's input, read by game code through held / pressed / released and the pointer calls
// until the next frame's input stage. A key pressed and let go between two frames still reads
// as pressed (and released) for one frame. The UI (UiSystem) takes the pointer and the typed
// text in the same stage, right after.
//
// The keys are the phone's: Back is the back key (Escape on a keyboard), Space fires, the
// arrows (and WASD) drive the on-screen joystick, Return and Backspace edit input fields.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/core/World.h"

namespace engine {

enum class Key { Space, Back, Up, Down, Left, Right, Return, Backspace, Count };

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position{0.0f};  // screen pixels from the lower-left corner
};

class Input final : public WorldSystem {
public:
    explicit Input(World& world);

    // --- this frame's input ---
    bool held(Key key) const;      // down at the end of the frame's queue
    bool pressed(Key key) const;   // went down this frame (the window passes on a held key's repeats for Backspace only)
    bool released(Key key) const;  // went up this frame
    bool backPressed() const { return pressed(Key::Back); }
    bool spacePressed() const { return pressed(Key::Space); }
    bool spaceHeld() const { return held(Key::Space); }

    Vec2 pointerPosition() const { return pointerPosition_; }  // last known, pixels
    bool pointerHeld() const { return pointerHeld_; }
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }  // in order
    const std::string& typedText() const { return typedText_; }  // UTF-8

    // --- producers; take effect at the next input stage ---
    void queueKey(Key key, bool down);
    void queuePointer(PointerEvent::Kind kind, Vec2 position);
    void queueText(std::string_view utf8);

    // True while an input field is being edited, so a window shows its on-screen keyboard or
    // starts text entry. Set by the UI.
    bool textEntryWanted = false;

    void readInput() override;

private:
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    struct QueuedKey {
        Key key;
        bool down;
    };
    const KeyState& state(Key key) const;

    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
    std::vector<QueuedKey> queuedKeys_;
    std::vector<PointerEvent> queuedPointer_;
    std::string queuedText_;

    std::vector<PointerEvent> pointerEvents_;
    std::string typedText_;
    Vec2 pointerPosition_{0.0f};
    bool pointerHeld_ = false;
};

}  // namespace engine
