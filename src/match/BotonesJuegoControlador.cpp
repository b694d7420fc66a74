/*
 * Turns button presses into calls on the player's script, the revive panel and the ads script.
 * Three weak handles are cached and refilled by a name lookup when empty, so a missing target
 * makes a handler skip that step rather than fail. Both accept buttons of the revive panel end in
 * one shared step; only the diamond one checks and charges first.
 */
#include "match/BotonesJuegoControlador.h"

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "menu/NombresMenu.h"
#include "match/panerRevivirController.h"
#include "online/AnunciosController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "state/ClavesPreferencias.h"

namespace {

template <class T>
T* busca(engine::World& world, engine::Handle<T>& cache, std::string_view nombre) {
    // An empty handle, whether never filled or left by a destroyed object, falls through to the
    // name lookup; a failed lookup leaves the cache as it was, so the next call tries again.
    if (T* vivo = cache.get()) return vivo;
    engine::GameObject* objeto = world.find(nombre);
    T* encontrado = objeto ? objeto->getComponent<T>() : nullptr;
    if (encontrado) cache = encontrado->template handleAs<T>();
    return encontrado;
}

}  // namespace

void BotonesJuegoControlador::start() {
    jugador();
    anuncios();
    menuJuego();
}

JugadorControlador* BotonesJuegoControlador::jugador() { return busca(world(), jugadorScript, kNombreJugador); }

AnunciosController* BotonesJuegoControlador::anuncios() {
    return busca(world(), anunciosScript, kNombreAnunciosControlador);
}

engine::CanvasGroup* BotonesJuegoControlador::menuJuego() {
    return busca(world(), panelMenuJuego, kNombrePanelMenuJuego);
}

panerRevivirController* BotonesJuegoControlador::revivirController() {
    // Looked up by each press: a lookup finds only a shown panel, so a press on a hidden one
    // (a click scripted late, a double tap) does nothing.
    engine::GameObject* panel = world().find(kNombrePanelRevivir);
    return panel ? panel->getComponent<panerRevivirController>() : nullptr;
}

void BotonesJuegoControlador::clic() {
    if (JugadorControlador* j = jugador()) j->lanzaSonidoMadera("");
}

void BotonesJuegoControlador::disparo() {
    if (JugadorControlador* j = jugador()) j->isShoot = true;
}

void BotonesJuegoControlador::aceptaRevivirGratis() {
    if (panerRevivirController* revivir = revivirController()) revive(*revivir);
}

void BotonesJuegoControlador::aceptaRevivirXDiamante() {
    // Everything revive() needs is checked before the charge, the ads script included, since
    // revive() would silently skip the reward without it. A refused press plays no click.
    panerRevivirController* revivir = revivirController();
    JugadorControlador* j = jugador();
    // The diamond is paid only for a revive that will happen.
    if (!revivir || !j || j->estaVivo || j->partidaTerminada() || !anuncios()) return;
    engine::PreferenceStore& prefs = world().prefs();
    const int diamantes = prefs.getInt(claves::kDiamantes, 0);
    if (diamantes <= 0) return;
    // With 1 diamond, 0 is stored and saved before the reward runs; with 0 the press has already
    // returned.
    prefs.setInt(claves::kDiamantes, diamantes - 1);
    prefs.save();
    revive(*revivir);
}

void BotonesJuegoControlador::revive(panerRevivirController& revivir) {
    revivir.cancelaContador();
    clic();
    if (AnunciosController* a = anuncios()) a->ejecutaReward_Revivir();
}

void BotonesJuegoControlador::cancelaRevivirJugador() {
    panerRevivirController* revivir = revivirController();
    if (!revivir) return;
    revivir->cancelaContador();
    clic();
    if (JugadorControlador* j = jugador()) j->desconectaJugador();
}

void BotonesJuegoControlador::vueltaAlMenuDesdeResumen() {
    clic();
    // The parent holds this object too, but switching it off does not interrupt the call already
    // running, so the return to the menu still follows.
    if (engine::Transform* padre = transform().parent()) padre->gameObject().setActive(false);
    if (JugadorControlador* j = jugador()) {
        j->activaCanvasCargando();
        j->vueltaAlMenu();
    }
}

void BotonesJuegoControlador::clickMenuJuego() {
    clic();
    muestraMenuJuego(true);
}

void BotonesJuegoControlador::clickContinuarMenuJuego() {
    clic();
    muestraMenuJuego(false);
}

void BotonesJuegoControlador::clickSalirMenuJuego() {
    clic();
    if (JugadorControlador* j = jugador()) {
        j->activaCanvasCargando();
        j->vueltaAlMenu();
    }
}

void BotonesJuegoControlador::muestraMenuJuego(bool visible) {
    // The menu is hidden through its canvas group while its object stays active, so a lookup can
    // still find it; with blocksRaycasts off, presses reach what lies behind.
    if (engine::CanvasGroup* menu = menuJuego()) {
        menu->alpha = visible ? 1.0f : 0.0f;
        menu->interactable = visible;
        menu->blocksRaycasts = visible;
    }
}
