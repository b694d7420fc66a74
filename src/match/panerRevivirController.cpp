/*
 * Runs a countdown for as long as the panel is enabled. onEnable starts a repeating call to
 * sumaSegundo, which shows each value and hands it to the player for its sound; reaching zero, or
 * a match already won, leads to saleAlResumen.
 */
#include "match/panerRevivirController.h"

#include <string>

#include "match/JugadorControlador.h"
#include "platform/ui/TextLabel.h"

void panerRevivirController::onEnable() {
    JugadorControlador* jugador = jugadorScript.get();
    if (jugador && jugador->partidaGanada) {
        saleAlResumen();
        return;
    }
    // Each step subtracts before it shows, so a start of 6 displays 5 after 0.01 s and 0 five
    // seconds later.
    auxTiempoContador = tiempoContadorFijo;
    if (engine::TextLabel* contador = text_Contador.get()) contador->text.clear();
    invokeRepeating(&panerRevivirController::sumaSegundo, kPrimerSegundo, kPeriodoSegundos);
}

void panerRevivirController::onDisable() { cancelaContador(); }

void panerRevivirController::sumaSegundo() {
    auxTiempoContador -= 1;
    if (engine::TextLabel* contador = text_Contador.get()) contador->text = std::to_string(auxTiempoContador);
    JugadorControlador* jugador = jugadorScript.get();
    if (jugador) jugador->lanzaSonidoContadorFin(auxTiempoContador);
    if (auxTiempoContador <= 0) saleAlResumen();
}

void panerRevivirController::cancelaContador() {
    auxTiempoContador = tiempoContadorFijo;
    cancelInvoke(&panerRevivirController::sumaSegundo);
}

void panerRevivirController::saleAlResumen() {
    // The repeat is stopped before the player disconnects, so no further step can fire on the way
    // out.
    cancelaContador();
    if (JugadorControlador* jugador = jugadorScript.get()) {
        jugador->lanzaSonidoMadera("");
        jugador->desconectaJugador();
    }
}
