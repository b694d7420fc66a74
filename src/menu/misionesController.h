#pragma once
// The missions table on "Misiones". This is the part the menu buttons call.

#include "platform/core/Component.h"

class misionesController : public engine::Component {
public:
    virtual void recogeRecompensa(int /*mision*/) {}  // mission slot 1..6
    virtual void recogeCofreEspecial() {}
    virtual void cierraPanelCofreEspecial() {}
    virtual void reiniciaMisionesPorAnuncio() {}
    virtual void misionesSeleccionado() {}
    virtual void misionesDeseleccionado() {}
    virtual void seteaMisionRealizada(int /*mision*/) {}
};
