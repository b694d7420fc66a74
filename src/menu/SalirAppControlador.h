#pragma once
// The back key in the menu: a first press shows the quit panel, a second one while it is shown
// quits the game.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class SalirAppControlador final : public engine::Component {
public:
    engine::Handle<engine::GameObject> panelSalir;  // the quit-confirmation panel

protected:
    void update() override;
};
