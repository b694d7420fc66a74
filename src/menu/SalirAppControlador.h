#pragma once
// The back key in the menu: a first press shows the quit panel, a second one while it is shown
// quits the game. The panel's own button closes it, and the next press shows it again.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class SalirAppControlador final : public engine::Component {
public:
    engine::Handle<engine::GameObject> panelSalir;  // the quit-confirmation panel

    // The panel's close button.
    void cierraPanelSalir();

protected:
    void update() override;
};
