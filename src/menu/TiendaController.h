#pragma once
// The shop on "ControladorTienda". This is the part the menu buttons call.

#include "platform/core/Component.h"

class TiendaController : public engine::Component {
public:
    virtual void desactivaTodosCanvas() {}   // hides every tab of the shop
    virtual void activaCanvasCupon() {}      // shows the promotional-code tab
    virtual void canjeaCupon() {}            // redeems the typed code
    virtual void usaLlaveCofre() {}          // opens the key chest with one key
    virtual void desactivaElementosYPanelRecompensaLlave() {}
};
