/*
 * Calls the player controller's transition on enabling; an empty handle means nothing happens.
 */
#include "online/panelTransicionRevRes.h"

#include "match/JugadorControlador.h"

void panelTransicionRevRes::onEnable() {
    if (JugadorControlador* jugador = jugadorScript.get()) jugador->transicionRevivirASumario();
}
