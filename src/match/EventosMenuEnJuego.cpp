/*
 * Passes each button's press to the matching method of the player's controller; while the handle
 * resolves to null, a press does nothing.
 */
#include "match/EventosMenuEnJuego.h"

#include "match/JugadorControlador.h"

void EventosMenuEnJuego::seleccionaMejora1() {
    if (JugadorControlador* jugador = jugadorScript.get()) jugador->eligeMejora1();
}

void EventosMenuEnJuego::seleccionaMejora2() {
    if (JugadorControlador* jugador = jugadorScript.get()) jugador->eligeMejora2();
}

void EventosMenuEnJuego::seleccionaMejora3() {
    if (JugadorControlador* jugador = jugadorScript.get()) jugador->eligeMejora3();
}
