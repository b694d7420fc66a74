// The frame's keys and pointer.
#include "platform/ui/Input.h"

namespace engine {

Input::Input(World& /*world*/) {}

const Input::KeyState& Input::state(Key key) const {
    const auto index = static_cast<std::size_t>(key);
    // Key::Count or a value past it reads as not down instead of indexing past the array.
    static const KeyState kNone;
    return index < keys_.size() ? keys_[index] : kNone;
}

bool Input::held(Key key) const { return state(key).held; }
bool Input::pressed(Key key) const { return state(key).pressed; }
bool Input::released(Key key) const { return state(key).released; }

void Input::queueKey(Key key, bool down) {
    // readInput() indexes keys_ unchecked, so out-of-range keys must be dropped here.
    if (static_cast<std::size_t>(key) < keys_.size()) queuedKeys_.push_back({key, down});
}

void Input::queuePointer(PointerEvent::Kind kind, Vec2 position) { queuedPointer_.push_back({kind, position}); }

void Input::queueText(std::string_view utf8) { queuedText_ += utf8; }

void Input::readInput() {
    // The edges last one frame; held carries over until an up arrives.
    for (KeyState& key : keys_) key.pressed = key.released = false;
    for (const QueuedKey& queued : queuedKeys_) {
        KeyState& key = keys_[static_cast<std::size_t>(queued.key)];
        // Down then up in one queue leaves pressed and released set and held false; an up for a
        // key not held raises no release.
        if (queued.down) key.pressed = true;
        else if (key.held) key.released = true;
        key.held = queued.down;
    }
    queuedKeys_.clear();

    // The swap puts last frame's events into the queue, which must be cleared or they would replay
    // next frame.
    pointerEvents_.swap(queuedPointer_);
    queuedPointer_.clear();
    for (const PointerEvent& event : pointerEvents_) {
        pointerPosition_ = event.position;
        if (event.kind == PointerEvent::Kind::Down) pointerHeld_ = true;
        if (event.kind == PointerEvent::Kind::Up) pointerHeld_ = false;
    }
    typedText_.swap(queuedText_);
    queuedText_.clear();
}

}  // namespace engine
