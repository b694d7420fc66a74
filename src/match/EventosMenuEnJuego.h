#pragma once
// The upgrade panel's three slot buttons: each takes its slot's offer.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class JugadorControlador;

class EventosMenuEnJuego final : public engine::Component {
public:
    engine::Handle<JugadorControlador> jugadorScript;  // set in the scene

    void seleccionaMejora1();
    void seleccionaMejora2();
    void seleccionaMejora3();
};
