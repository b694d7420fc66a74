// The summary's buttons of the match's button relay: play again and the two doublings.
#include "match/BotonesJuegoControlador.h"

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/ResumenController.h"
#include "match/SiguientePartida.h"
#include "match/conexionMaster.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/StaticClass.h"

namespace {

// Null when the lookup finds no panel or the panel lacks the component; callers take that as no
// summary to pay.
ResumenController* resumenDe(engine::World& world) {
    engine::GameObject* panel = world.find(kNombrePanelResumen);
    return panel ? panel->getComponent<ResumenController>() : nullptr;
}

}  // namespace

void BotonesJuegoControlador::volverAJugar() {
    clic();
    engine::GameObject* objeto = world().find(kNombreConexionAMaster);
    conexionMaster* relevo = objeto ? objeto->getComponent<conexionMaster>() : nullptr;
    // Without the relay nothing can be launched, so the press ends before the stored map number
    // changes.
    if (!relevo) {
        world().log().error("BotonesJuegoControlador: no \"ConexionAMaster\" to launch the next match");
        return;
    }
    // The handle is read directly because clic() has just refilled it if it was empty and the
    // player could be found.
    JugadorControlador* jugador = jugadorScript.get();
    if (jugador) jugador->activaCanvasCargando();
    // With no player script the match counts as not won when the next set-up is chosen.
    const siguientePartida::Parametros siguiente =
        siguientePartida::despuesDe(siguientePartida::actuales(), jugador && jugador->partidaGanada);
    StaticClass::mapaNumeradoSeleccionado = siguiente.mapaNumeradoSeleccionado;
    relevo->conectaConMasterOffline(siguiente.mapa, siguiente.esOnline, siguiente.noche, siguiente.girado,
                                    siguiente.mapaLibre, siguiente.condicion, siguiente.muertes);
}

void BotonesJuegoControlador::duplicaRecompensaGratis() {
    clic();
    if (ResumenController* resumen = resumenDe(world())) resumen->seteaRecompensaTriple();
}

// Without a diamond the button does nothing at all, not even its click.
void BotonesJuegoControlador::duplicaRecompensaXDiamante() {
    engine::PreferenceStore& prefs = world().prefs();
    const int diamantes = prefs.getInt(claves::kDiamantes, 0);
    if (diamantes <= 0) return;
    clic();
    ResumenController* resumen = resumenDe(world());
    // The click has already played here, but a summary that cannot pay leaves the diamond count
    // untouched.
    if (!resumen || !resumen->puedeDoblarRecompensa()) return;
    // The new count must be set before the payout, whose save writes it; 3 diamonds become 2.
    prefs.setInt(claves::kDiamantes, diamantes - 1);
    resumen->seteaRecompensaTriple();  // its save keeps the diamond's too
}
