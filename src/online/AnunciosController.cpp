#include "online/AnunciosController.h"

#include <exception>

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/ResumenController.h"
#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "menu/misionesController.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace {

constexpr int kMonedasPorAnuncio = 4000;

// Looks the target up by name and keeps both references; the script is empty when missing.
template <class T>
T* buscaDestino(engine::World& world, std::string_view nombre, engine::Handle<engine::GameObject>& objeto,
                engine::Handle<T>& script) {
    objeto = buscaObjeto::handlePorNombre(world, nombre);
    script = buscaObjeto::componente<T>(world, nombre);
    return script.get();
}

// The ship "Jugador" by its controller: its bullets in flight carry the same name.
JugadorControlador* jugadorDeLaEscena(engine::World& world) { return world.findComponent<JugadorControlador>(); }

}  // namespace

void AnunciosController::awake() { world().keepAcrossLoads(gameObject()); }

// The game needs nothing from the SDK once it is up, and plays on if it never comes up.
void AnunciosController::start() {
    try {
        auto& anuncios = world().system<engine::Services>().advertising();
        anuncios.initialize([] {});
        anuncios.setRaiseEventsOnMainThread(true);
    } catch (const std::exception&) {
    }
}

void AnunciosController::ejecutaReward_Revivir() {
    JugadorControlador* jugador = jugadorDeLaEscena(world());
    if (!jugador) return;
    jugador->numResureccionesAds += 1;
    jugador->reviveJugador();
}

void AnunciosController::ejecutaReward_RecompensaTriple() {
    if (auto* resumen = buscaDestino(world(), kNombrePanelResumen, resumenGO, resumenScript))
        resumen->seteaRecompensaTriple();
}

void AnunciosController::ejecutaReward_4000Monedas() {
    auto* menu = buscaDestino(world(), kNombreControladorMenu, menuGO, menuScript);
    if (!menu) return;
    menu->sumaMonedas(kMonedasPorAnuncio);
    menu->lanzaSonidoCompraOneShot();
}

void AnunciosController::ejecutaReward_ReseteoMisiones() {
    if (auto* misiones = buscaDestino(world(), kNombreMisiones, misionesGO, misionesScript))
        misiones->reiniciaMisionesPorAnuncio();
}

void AnunciosController::lanzaInterstitial() {
    if (JugadorControlador* jugador = jugadorDeLaEscena(world())) jugador->transicionRevivirASumario();
}

void AnunciosController::falseaRecompensaTriple() {
    auxRecompensaTriple = false;
    auxRecompensaTriplePorDiamantesDisponible = false;
}
