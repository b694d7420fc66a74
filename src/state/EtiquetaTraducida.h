#pragma once
// What the two translated labels share: a label object is named after its translation key
// and shows that key's text each time it is enabled, or when asked to translate again after a
// language change. It finds the controller by its tag when created.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/TextLabel.h"

class TraduccionController;

class EtiquetaTraducida : public engine::Component {
public:
    // Shows the key's text in the current language now (a language change calls it).
    void traduce();

protected:
    // `avisoSinControlador`: an extra log line written when the label cannot translate
    // (empty for none).
    explicit EtiquetaTraducida(std::string_view avisoSinControlador) : avisoSinControlador_(avisoSinControlador) {}

    void awake() override;
    void onEnable() override;

private:
    std::string_view avisoSinControlador_;
    engine::Handle<TraduccionController> traduccionScript_;  // weak: found by tag when created
    engine::Handle<engine::TextLabel> texto_;                // the label on this object
};
