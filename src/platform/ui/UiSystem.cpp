// Pointer presses, clicks, drags and typing.
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

// A graphic counts here if its raycastTarget is on, the four widget types count just by being
// enabled. An object with a non-target image and an enabled Button therefore still takes the
// press, since the loop goes on past the image to the button.
bool takesPointer(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (graphic->raycastTarget) return true;
        } else if (dynamic_cast<const Button*>(component.get()) || dynamic_cast<const InputField*>(component.get()) ||
                   dynamic_cast<const ScrollView*>(component.get()) || dynamic_cast<const Joystick*>(component.get())) {
            return true;
        }
    }
    return false;
}

// The nearest enabled component of type T at or above `object`, up to its canvas.
template <class T>
T* nearest(GameObject* object) {
    // A disabled T does not end the climb, so an enabled one further up can still be found. The
    // canvas object itself is checked before the loop stops there, which keeps a nested canvas
    // from reaching widgets outside it.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (auto* found = t->gameObject().getComponent<T>(); found && found->enabled()) return found;
        if (t->gameObject().getComponent<Canvas>()) break;
    }
    return nullptr;
}

// How far up from `object` the component is (-1 when it is not there).
int distanceUp(const GameObject* object, const Component* component) {
    // Counts parent steps: 0 when the component sits on `object` itself, 2 when it sits on the
    // grandparent. The caller tests for null first, so -1 does not win as the smallest distance.
    if (!component) return -1;
    int steps = 0;
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent(), ++steps)
        if (&t->gameObject() == &component->gameObject()) return steps;
    return -1;
}

}  // namespace

// Input is made first, so its input stage runs before this one.
UiSystem::UiSystem(World& world) : world_(world), input_(world.system<Input>()) {}

GameObject* UiSystem::raycast(Vec2 screenPixels) const {
    GameObject* hit = nullptr;
    // The walk visits what lies on top last, so each later match overwrites `hit` and the topmost
    // one remains. Stopping at the first match would return the bottommost instead.
    UiLayout::walk(world_, [&](const UiLayout::Node& node) {
        if (node.canvas->renderMode != CanvasRenderMode::ScreenOverlay || !node.groups.blocksRaycasts) return;
        if (takesPointer(*node.object) && node.placement.screenRect().contains(screenPixels)) hit = node.object;
    });
    return hit;
}

// Pointer events come first, so a press in this frame already decides who owns the joystick and
// which field has focus before the keys are read. The moves of one frame add up in pendingDrag_
// and reach the scroll view as one drag.
void UiSystem::readInput() {
    for (const PointerEvent& event : input_.pointerEvents()) {
        switch (event.kind) {
            case PointerEvent::Kind::Down: pointerDown(event.position); break;
            case PointerEvent::Kind::Move: pointerMove(event.position); break;
            case PointerEvent::Kind::Up: pointerUp(event.position); break;
        }
    }
    flushDrag();
    arrowKeys();
    typing();
}

// Starts a new gesture. With nothing under the pointer the lookups below give null, so the press
// just ends the current edit and leaves no button, joystick or scroll view held.
void UiSystem::pointerDown(Vec2 position) {
    pressPosition_ = lastPosition_ = position;
    pendingDrag_ = Vec2(0.0f);
    scrolling_ = false;
    GameObject* hit = raycast(position);
    // The nearest of a button, an input field and a joystick takes the press.
    Button* button = nearest<Button>(hit);
    InputField* field = nearest<InputField>(hit);
    Joystick* joystick = nearest<Joystick>(hit);
    const Component* taker = nullptr;
    // The fewest steps up from `hit` wins; the strict comparison lets the earlier candidate keep a
    // tie, in the order button, field, joystick. With a button 0 steps up and a field 2 steps up,
    // the button takes the press and the field counts as not pressed.
    for (const Component* candidate : {static_cast<const Component*>(button), static_cast<const Component*>(field),
                                       static_cast<const Component*>(joystick)})
        if (candidate && (!taker || distanceUp(hit, candidate) < distanceUp(hit, taker))) taker = candidate;
    if (taker != button) button = nullptr;
    if (taker != field) field = nullptr;
    if (taker != joystick) joystick = nullptr;

    if (InputField* previous = focused_.get(); previous && previous != field) previous->deactivate();
    focused_.reset();
    if (field) {
        field->activate();
        // The field may still report no focus after activate(), so the handle is kept only once it
        // does.
        if (field->focused()) focused_ = field->handleAs<InputField>();
    }
    pressed_ = button && button->acceptsClicks() ? button->handleAs<Button>() : Handle<Button>();
    joystick_ = joystick && CanvasGroup::combined(joystick->gameObject()).interactable ? joystick->handleAs<Joystick>()
                                                                                        : Handle<Joystick>();
    // Steers at the press itself, so the axes follow the pointer before it has moved.
    steerJoystick(position);
    // Looked up from `hit` and not from the taker, so a press on a button or field inside a scroll
    // view can still turn into a drag. A steered joystick rules that out.
    ScrollView* scroll = joystick_ ? nullptr : nearest<ScrollView>(hit);
    scroll_ = scroll ? scroll->handleAs<ScrollView>() : Handle<ScrollView>();
}

void UiSystem::steerJoystick(Vec2 position) {
    Joystick* joystick = joystick_.get();
    if (!joystick) return;
    const auto* rect = joystick->gameObject().getComponent<RectTransform>();
    const Rect area = rect ? rect->screenRect() : Rect{};
    // Half the shorter side is full deflection: on a 320 by 320 pixel area the radius is 160, so a
    // pointer 80 pixels right of centre gives (0.5, 0) and one 320 pixels right gives length 2,
    // cut to (1, 0). A zero radius gives centred axes instead of a division by zero.
    const float radius = std::min(area.width(), area.height()) * 0.5f;
    Vec2 axes = radius > 0.0f ? (position - area.center()) / radius : Vec2(0.0f);
    if (glm::length(axes) > 1.0f) axes = glm::normalize(axes);
    joystick->setAxes(axes.x, axes.y);
}

Joystick* UiSystem::firstEnabledJoystick() const {
    for (const auto& object : world_.objects()) {
        if (!object->activeInHierarchy() || object->destroyPending()) continue;
        for (Joystick* joystick : object->getComponents<Joystick>())
            if (joystick->enabled()) return joystick;
    }
    return nullptr;
}

// In the frame the last arrow goes up, `held` is false and `letGo` true, so the axes below come
// out as zero and centre the stick; from the next frame on nothing is written.
void UiSystem::arrowKeys() {
    if (joystick_) return;  // the pointer has it
    const bool held = input_.held(Key::Left) || input_.held(Key::Right) || input_.held(Key::Up) || input_.held(Key::Down);
    const bool letGo = input_.released(Key::Left) || input_.released(Key::Right) || input_.released(Key::Up) ||
                       input_.released(Key::Down);
    if (!held && !letGo) return;  // leave the axes to whoever else sets them
    Joystick* joystick = firstEnabledJoystick();
    if (!joystick) return;
    // Opposite keys cancel out. Right and Up give (1, 1), whose length of about 1.41 is cut to
    // (0.71, 0.71), so diagonals are no stronger than straight pushes.
    Vec2 axes(static_cast<float>(input_.held(Key::Right)) - static_cast<float>(input_.held(Key::Left)),
              static_cast<float>(input_.held(Key::Up)) - static_cast<float>(input_.held(Key::Down)));
    if (glm::length(axes) > 1.0f) axes = glm::normalize(axes);
    joystick->setAxes(axes.x, axes.y);
}

// The threshold is measured from the press, not from the last move, so slow movement adds up.
// Press at x 100, move to 106: nothing. Move to 112: 12 exceeds 10, the drag begins and takes the
// whole 12 pixels, so the content does not lag behind the pointer. A move to 115 then adds 3.
void UiSystem::pointerMove(Vec2 position) {
    steerJoystick(position);
    if (ScrollView* scroll = scroll_.get(); scroll && !scrolling_ &&
                                            glm::length(position - pressPosition_) > kDragThresholdPixels) {
        scrolling_ = true;
        pressed_.reset();  // a drag is no tap
        scroll->beginDrag();
        pendingDrag_ += position - pressPosition_;
    } else if (scrolling_) {
        pendingDrag_ += position - lastPosition_;
    }
    lastPosition_ = position;
}

void UiSystem::pointerUp(Vec2 position) {
    // The release position counts as a last move, so a release that itself crosses the threshold
    // becomes a drag and clears pressed_ before the click is considered.
    pointerMove(position);
    // The scroll view must receive the remaining movement before endDrag(), and scroll_ must still
    // be set for that.
    flushDrag();
    if (ScrollView* scroll = scroll_.get(); scroll && scrolling_) scroll->endDrag();
    scroll_.reset();
    scrolling_ = false;
    if (Joystick* joystick = joystick_.get()) joystick->release();
    joystick_.reset();
    Button* button = pressed_.get();
    // Cleared before click() runs, so isPressed() is already false for the button's listeners.
    pressed_.reset();
    if (button && nearest<Button>(raycast(position)) == button) button->click();
}

// While a drag lasts this also runs in frames without movement, handing over a zero offset with
// the frame's time. After a release scroll_ is empty, so readInput's own call does nothing.
void UiSystem::flushDrag() {
    ScrollView* scroll = scroll_.get();
    if (!scroll || !scrolling_) return;
    scroll->drag(pendingDrag_, world_.time().unscaledDeltaTime());
    pendingDrag_ = Vec2(0.0f);
}

void UiSystem::typing() {
    InputField* field = focused_.get();
    // A field can lose its focus without a press, so the handle is dropped here before input
    // reaches it.
    if (field && !field->focused()) {
        focused_.reset();
        field = nullptr;
    }
    input_.textEntryWanted = field != nullptr;
    if (!field) return;
    // Within one frame the typed text goes in first, then Backspace, then Return, so text typed
    // together with Return still lands in the field.
    if (!input_.typedText().empty()) field->type(input_.typedText());
    if (input_.pressed(Key::Backspace)) field->backspace();
    if (input_.pressed(Key::Return)) {
        field->deactivate();
        focused_.reset();
        input_.textEntryWanted = false;
    }
}

}  // namespace engine
