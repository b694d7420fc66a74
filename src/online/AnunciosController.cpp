#include "online/AnunciosController.h"

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"

void AnunciosController::awake() { world().keepAcrossLoads(gameObject()); }

void AnunciosController::ejecutaReward_Revivir() {
    engine::GameObject* objeto = world().find(kNombreJugador);
    JugadorControlador* jugador = objeto ? objeto->getComponent<JugadorControlador>() : nullptr;
    if (!jugador) return;
    jugador->numResureccionesAds += 1;
    jugador->reviveJugador();
}

void AnunciosController::falseaRecompensaTriple() {
    auxRecompensaTriple = false;
    auxRecompensaTriplePorDiamantesDisponible = false;
}
