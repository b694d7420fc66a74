#include "match/BotonesJuegoControlador.h"

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"

void BotonesJuegoControlador::start() {
    if (jugadorScript) return;
    if (engine::GameObject* jugador = world().find(kNombreJugador))
        if (auto* script = jugador->getComponent<JugadorControlador>())
            jugadorScript = script->handleAs<JugadorControlador>();
}

void BotonesJuegoControlador::disparo() {
    if (JugadorControlador* jugador = jugadorScript.get()) jugador->isShoot = true;
}
