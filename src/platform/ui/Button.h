#pragma once
// A button: raises its click handlers when tapped (a press and release on it, see UiSystem) or
// when code or a test calls click(). Its rect is what the pointer hits, with any raycast target
// below it; the backend tints the object's image while it is pressed or not interactable.

#include "platform/core/Component.h"
#include "platform/core/Maths.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button final : public Component {
public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};   // multiplies the image's colour while held down
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};  // and while not interactable

    UiEvent<> onClick;

    // True while a tap would click it: active, enabled, interactable, and every canvas group
    // above lets it be interacted with.
    bool acceptsClicks() const;
    // Raises the click handlers as a tap would, only while acceptsClicks(); returns whether it
    // did. A handler that throws is logged and the others still run. onClick.invoke() raises
    // them unconditionally.
    bool click();
};

}  // namespace engine
