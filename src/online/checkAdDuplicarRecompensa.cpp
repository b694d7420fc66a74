/*
 * Resets the manager's flag, when its handle resolves, and then shows the free offer without
 * testing any condition.
 */
#include "online/checkAdDuplicarRecompensa.h"

#include "online/AnunciosController.h"

void checkAdDuplicarRecompensa::onEnable() {
    if (AnunciosController* anuncios = anunciosScript.get()) anuncios->auxRecompensaTriplePorDiamantesDisponible = true;
    checkDisponibilidadAnuncio();
}

void checkAdDuplicarRecompensa::checkDisponibilidadAnuncio() { muestra(true, false); }
