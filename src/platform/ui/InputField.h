#pragma once
// A one-line text field the player types into: a press on it focuses it, the keys then edit its
// text (within the character limit), and Return or a press elsewhere ends the edit. It shows its
// text through `textComponent` and shows `placeholder` only while the text is empty.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class InputField final : public Component {
public:
    bool interactable = true;
    int characterLimit = 0;          // characters (code points); 0 = no limit
    // Left empty: the first label below the field that is not the placeholder, taken when the
    // text is first shown.
    Handle<TextLabel> textComponent;
    Handle<TextLabel> placeholder;   // optional: the hint shown while the text is empty

    UiEvent<const std::string&> onValueChanged;  // after every change of the text
    UiEvent<const std::string&> onEndEdit;       // when an edit ends (Return, a press elsewhere)

    const std::string& text() const { return text_; }
    // Replaces the text, cut to the limit; raises onValueChanged when it changed.
    void setText(std::string_view text);

    bool focused() const { return focused_; }
    // Starts an edit (the pointer does this), when the field is active and interactable.
    void activate();
    // Ends an edit and raises onEndEdit; nothing when not focused.
    void deactivate();
    // Typing while focused: appends what fits under the limit (control characters dropped),
    // or removes the last character.
    void type(std::string_view typed);
    void backspace();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void changed();
    void show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
