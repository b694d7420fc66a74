#pragma once
// On a text field: plays the selection sound of the menu hub at each edit.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class MenuController;

class sonidoAlEscribir final : public engine::Component {
public:
    engine::Handle<MenuController> menuScript;  // found on "CONTROLADORMENU" when created

    // Bound to the field's change event.
    void lanzaSonidoEscritura();

protected:
    void awake() override;
};
