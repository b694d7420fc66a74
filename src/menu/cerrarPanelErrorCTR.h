#pragma once
// The close button of the menu's connection-error overlay "canvas_Error".

#include "platform/core/Component.h"

class cerrarPanelErrorCTR final : public engine::Component {
public:
    // Hides the overlay: alpha 0, no raycast blocking, no interaction.
    void clicCerrarError();
};
