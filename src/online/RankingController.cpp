// The leaderboard panel: set-up, tabs and requests.
#include "online/RankingController.h"

#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "online/RankingListaCTR.h"
#include "platform/core/World.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"

namespace {

void muestra(engine::GameObject* objeto, bool visible) {
    if (objeto) objeto->setActive(visible);
}

// Hides through the group and leaves its object active. Dropping blocksRaycasts as well matters
// because a transparent group would otherwise still catch the taps meant for the visible list.
void muestraGrupo(engine::CanvasGroup* grupo, bool visible) {
    if (!grupo) return;
    grupo->alpha = visible ? 1.0f : 0.0f;
    grupo->interactable = visible;
    grupo->blocksRaycasts = visible;
}

// Searches by name at each call and keeps no pointer; null means that the object or its component
// is missing, and the caller must check.
ConexionServerCTR* cliente(engine::World& world) {
    engine::GameObject* objeto = world.find(kNombreConexionServerCTR);
    return objeto ? objeto->getComponent<ConexionServerCTR>() : nullptr;
}

}  // namespace

void RankingController::awake() {
    if (engine::GameObject* almacen = world().find(kNombreAlmacenGo))
        if (auto* script = almacen->getComponent<AlmacenGoController>())
            almacenScript_ = script->handleAs<AlmacenGoController>();
}

void RankingController::start() { inicializaTodo(); }

void RankingController::inicializaTodo() {
    muestra(spinnerTodas.get(), false);
    muestra(spinnerPartida.get(), false);
    muestra(focusTotal.get(), false);
    muestra(focusPartida.get(), false);
    muestraGrupos(false, false);
    muestraAvisos(false, false);
    for (EntradaPropiaRanking* propia : {&propiaTodas, &propiaMejor})
        for (auto* etiqueta : {&propia->posTexto, &propia->valorKD, &propia->nombre, &propia->lvl, &propia->puntuacion,
                               &propia->mejoraRanking})
            if (engine::TextLabel* t = etiqueta->get()) t->text.clear();
}

void RankingController::cuandoActivaPanel() { clicRankingTotal(); }

// The view, the activating method and the flag must all name the same list, since abre does not
// check that they agree.
void RankingController::clicRankingTotal() { abre(vistaTodas(), &RankingController::activaGCTodas, true); }

void RankingController::clicRankingPartida() { abre(vistaMejor(), &RankingController::activaGCMejor, false); }

void RankingController::abre(VistaLista lista, void (RankingController::*muestraGrupo)(), bool total) {
    (this->*muestraGrupo)();
    // What stands in the list's place is the open tab's own: its spinner or its notice.
    muestra(spinnerTodas.get(), false);
    muestra(spinnerPartida.get(), false);
    muestraAvisos(false, false);
    if (lista.estado.hayDatos) return;
    ConexionServerCTR* conexion = cliente(world());
    // Asked once per visit of the menu; a request whose link has gone since is lost, and asked again.
    if (lista.estado.solicitados && !(conexion && conexion->conectadoASocket)) lista.estado.solicitados = false;
    if (!lista.estado.solicitados && conexion)
        lista.estado.solicitados = total ? conexion->solicitaRankingTotal() : conexion->solicitaRankingPartida();
    muestra(lista.spinner, lista.estado.solicitados);
    if (lista.estado.solicitados) return;
    const bool hayServidor = conexion && conexion->hayServidor();
    muestraAvisos(!hayServidor, hayServidor);
}

void RankingController::activaGCTodas() {
    muestraGrupos(true, false);
    muestra(focusTotal.get(), true);
    muestra(focusPartida.get(), false);
}

void RankingController::activaGCMejor() {
    muestraGrupos(false, true);
    muestra(focusTotal.get(), false);
    muestra(focusPartida.get(), true);
}

// Hides both lists but leaves the focus marks as they are.
void RankingController::activaGCSpinner() { muestraGrupos(false, false); }

void RankingController::muestraGrupos(bool todas, bool mejor) {
    muestraGrupo(totalGC.get(), todas);
    muestraGrupo(partidaGC.get(), mejor);
}

void RankingController::muestraAvisos(bool sinServidor, bool sinConexion) {
    muestra(avisoSinServidor.get(), sinServidor);
    muestra(avisoSinConexion.get(), sinConexion);
}

// Gathers what belongs to one list so that shared code can serve both. The handles are resolved to
// raw pointers here, so build a view for each use rather than storing it.
RankingController::VistaLista RankingController::vistaTodas() {
    return VistaLista{todas_, spinnerTodas.get(), rankingTodasScript.get(), propiaTodas, claves::kUltimRankTodas};
}

RankingController::VistaLista RankingController::vistaMejor() {
    return VistaLista{mejor_, spinnerPartida.get(), rankingMejorScript.get(), propiaMejor, claves::kUltimRankMejor};
}
