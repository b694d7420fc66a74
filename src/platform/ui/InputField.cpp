// Editing an input field.
#include "platform/ui/InputField.h"

#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Utf8.h"

namespace engine {

void InputField::setText(std::string_view text) {
    const std::string_view kept =
        characterLimit > 0 ? Utf8::prefix(text, static_cast<std::size_t>(characterLimit)) : text;
    // Compared after the cut, so typing into a full field changes nothing and raises no event:
    // with a limit of 3 and "abc" held, typing "d" offers "abcd", which is cut to "abc" and
    // returns here.
    if (kept == text_) return;
    text_ = std::string(kept);
    changed();
}

void InputField::activate() {
    if (!isActiveAndEnabled() || !interactable || !CanvasGroup::combined(gameObject()).interactable) return;
    focused_ = true;
}

void InputField::deactivate() {
    if (!focused_) return;
    // Cleared before the handlers run, so a handler that calls deactivate() again returns at once
    // instead of raising onEndEdit a second time.
    focused_ = false;
    world().guarded(*this, "onEndEdit", [this] { onEndEdit.invoke(text_); });
}

void InputField::type(std::string_view typed) {
    if (!focused_) return;
    std::string next = text_;
    for (char32_t c : Utf8::decode(typed))
        if (c >= 0x20 && c != 0x7F) Utf8::append(next, c);
    setText(next);
}

void InputField::backspace() {
    if (!focused_) return;
    std::string next = text_;
    if (Utf8::popBack(next)) setText(next);
}

void InputField::onEnable() { show(); }

// Disabling a focused field counts as the end of its edit, so onEndEdit is raised with the text
// typed so far.
void InputField::onDisable() { deactivate(); }

void InputField::changed() {
    show();
    world().guarded(*this, "onValueChanged", [this] { onValueChanged.invoke(text_); });
}

void InputField::show() {
    if (!textComponent)
        for (Transform* child : transform().children())
            if (auto* label = child->gameObject().getComponentInChildren<TextLabel>(true); label && label != placeholder.get()) {
                // Kept in the handle, so later calls skip the search while it still resolves.
                textComponent = label->handleAs<TextLabel>();
                break;
            }
    if (TextLabel* label = textComponent.get()) label->text = text_;
    if (TextLabel* hint = placeholder.get()) hint->gameObject().setActive(text_.empty());
}

}  // namespace engine
