// The ship sinks, revives, hands a won match to the same end path, passes through the transition
// panel to the summary, and leaves for the menu. A match ends once: after the summary or the
// way back has begun nothing sinks, revives or wins any more, and the way back pays nothing.
#include "match/JugadorControlador.h"

#include "match/NombresPartida.h"
#include "menu/NombresMenu.h"
#include "match/PoolObjectController.h"
#include "match/ThirdPersonUserControlCustom.h"
#include "match/panerRevivirController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "state/CodigoMejora.h"
#include "state/NombresEscenas.h"

namespace {

constexpr float kEsperaPanelRevivir = 1.0f;  // s from the sinking to the revive panel
constexpr float kDuracionAuraRevivir = 5.0f; // s
constexpr float kEsperaCargaMenu = 2.0f;     // s before the menu starts loading

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

}  // namespace

void JugadorControlador::jugadorMuere() {
    // Acts once per sinking: a sunk ship, a won match or an ended one do not sink again.
    if (!estaVivo || partidaGanada || partidaTerminada()) return;
    numJugadorMuere += 1;
    estaVivo = false;
    if (ThirdPersonUserControlCustom* lector = lectorJoystick()) lector->bloqueoMovimiento = true;
    posicionAntesDeMorir = transform().position();
    muestraControles(false);
    if (PoolObjectController* pool = poolParaDisparos()) pool->desactivaTodasLasBalasDummy();
    invoke(&JugadorControlador::lanzaPanelRevivirConRetraso, kEsperaPanelRevivir);
    checkMejoraEspecial(std::string(codigoMejora::codigoDisparador::kAlMorir));
}

void JugadorControlador::lanzaPanelRevivirConRetraso() {
    if (partidaTerminada()) return;
    engine::GameObject* panel = panelRevivir.get();
    if (!panel) return;
    // Won while the panel already counts for a sinking: enabling it again would do nothing, so
    // the won path is taken here.
    if (panel->activeSelf() && partidaGanada) {
        if (panerRevivirController* revivir = revivirScript()) revivir->cancelaContador();
        lanzaSonidoMadera("");
        desconectaJugador();
        return;
    }
    panel->setActive(true);
}

void JugadorControlador::reviveJugador() {
    if (estaVivo || partidaTerminada()) return;
    estaVivo = true;
    if (ThirdPersonUserControlCustom* lector = lectorJoystick()) lector->bloqueoMovimiento = false;
    posicionAntesDeMorir = transform().position();
    muestraControles(true);
    activa(panelRevivir, false);
    vidaActual = vidaMaxima;
    auxAnimMuerteLanzada = false;
    setAnimacionRevivir();
    auxResurecciones += 1;
    activa(textoDano1, false);
    activa(textoDano2, false);
    activa(textoDano3, false);
}

void JugadorControlador::setAnimacionRevivir() {
    activa(animAuraRevivir, false);
    activa(animAuraRevivir, true);
    invoke(&JugadorControlador::quitaAuraRevivir, kDuracionAuraRevivir);
}

void JugadorControlador::quitaAuraRevivir() { activa(animAuraRevivir, false); }

void JugadorControlador::desconectaJugador() {
    if (partidaTerminada()) return;  // the summary is paid once, and never on the way back
    resumenIniciado_ = true;
    activa(panelRevivir, false);
    // The transition panel's gate hands over to the summary inside this enable, so the whole
    // summary has run before the match canvas is touched below.
    activa(panelTransicionRevivirResumen, true);
    desactivaCanvas();
}

void JugadorControlador::transicionRevivirASumario() {
    activa(panelTransicionRevivirResumen, false);
    activa(panelResumen, true);
}

void JugadorControlador::vueltaAlMenu() {
    if (saliendoAlMenu_) return;
    saliendoAlMenu_ = true;
    if (panerRevivirController* revivir = revivirScript()) revivir->cancelaContador();
    activa(panelRevivir, false);
    cancelInvoke();
    stopAllRoutines();
    if (engine::GameObject* misiones = world().find(kNombreMisiones)) world().destroy(*misiones);
    if (PoolObjectController* pool = poolParaDisparos()) {
        pool->desactivaTodosLosBots();
        pool->eliminaTodoDeCarpetaBots();
        pool->eliminaTodoDeCarpetaBalas();
        pool->eliminaTodoDeCarpetaBalasDummys();
    }
    world().system<engine::Assets>().unloadUnusedAssets();
    startRoutine(CargaMenu());
}

void JugadorControlador::cierraJuegoSaleAlMenu() {
    activaCanvasCargando();
    vueltaAlMenu();
}

engine::Routine JugadorControlador::CargaMenu() {
    co_await engine::waitSeconds(kEsperaCargaMenu);
    auto carga = world().scenes().loadAsync(kEscenaMenu);
    // A named awaiter: GCC 12 can destroy a temporary of a co_await expression twice, and with it
    // the lambda's copy of the load.
    auto cargada = engine::until([carga] { return carga->isDone(); });
    co_await cargada;
}

void JugadorControlador::lanzaSonidoMadera(const std::string& /*motivo*/) { suenaEnPanel(sonidoMadera); }

void JugadorControlador::lanzaSonidoMonedas() { suenaEnPanel(sonidoMonedas); }

void JugadorControlador::suenaEnPanel(const engine::AudioClip& clip) {
    if (engine::AudioSource* altavoz = altavozCanvasMejoras.get()) {
        altavoz->clip = clip;
        altavoz->play();
    }
}

void JugadorControlador::muestraControles(bool visibles) {
    activa(JoystickGO, visibles);
    activa(BotonDisparoGO, visibles);
    activa(canvasClasificacion, visibles);
    activa(BarraNivelGO, visibles);
}

panerRevivirController* JugadorControlador::revivirScript() const {
    engine::GameObject* panel = panelRevivir.get();
    return panel ? panel->getComponent<panerRevivirController>() : nullptr;
}
