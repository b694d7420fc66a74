// Reversing a label's text by character.
#include "menu/invierteString.h"

#include "platform/ui/TextLabel.h"
#include "platform/ui/Utf8.h"

std::string invierteString::Reverse(std::string_view texto) { return engine::Utf8::reverse(texto); }

// The reversed text replaces the label's own, so a second run would turn it back; an object
// without a label is left alone.
void invierteString::awake() {
    if (auto* etiqueta = gameObject().getComponent<engine::TextLabel>()) etiqueta->text = Reverse(etiqueta->text);
}
