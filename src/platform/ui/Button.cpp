// Clicks of a button.
#include "platform/ui/Button.h"

#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Button::acceptsClicks() const {
    return isActiveAndEnabled() && interactable && CanvasGroup::combined(gameObject()).interactable;
}

bool Button::click() {
    if (!acceptsClicks()) return false;
    // Each handler on its own, so one that throws does not cancel the rest. Destruction waits
    // for the end of the frame, so a handler that destroys the button leaves it valid here.
    onClick.forEachHandler([this](const UiEvent<>::Handler& handler) { world().guarded(*this, "onClick", handler); });
    return true;
}

}  // namespace engine
